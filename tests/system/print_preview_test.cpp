/*
 * Previews a floor plan in four rotations and measures the ink of each preview from its pixels.
 * The measurements are gathered within one run of the print dialog and checked after it has
 * closed, against sizes worked out from the layout's area. A corner of that area is also mapped to
 * the view before and after, to show that previewing leaves the host's view as it was.
 */
#include "support/dialog_driver.h"
#include "support/pixel_canvas.h"
#include "tqio/test_drawing.h"

#include <tqui/print_job.h>

using doctest::Approx;

namespace {

enum { kPreview = 1120, kRotation = 1140 };
constexpr COLORREF kGrey = RGB(0xC0, 0xC0, 0xC0);

struct Ink {
    CRect sheet;
    CRect bounds;
    /// The centre of gravity, from the middle of the bounds and in parts of their longer side; y is upwards.
    double x = 0;
    double y = 0;
};

Ink inkIn(const Dialog& preview) {
    const PixelCanvas window(preview.handle());
    // The sheet is the box round all that is not grey, so the surround is never counted as ink.
    Ink ink{window.boundsOfAllBut(kGrey), {}};
    double count = 0;
    for (int y = ink.sheet.top; y < ink.sheet.bottom; ++y) {
        for (int x = ink.sheet.left; x < ink.sheet.right; ++x) {
            if (window.at(x, y) == colors::kWhite)
                continue;
            const CRect pixel({x, y}, {1, 1});
            // UnionRect ignores an empty rectangle, so the first ink pixel becomes the bounds
            // instead of stretching them from (0, 0).
            UnionRect(&ink.bounds, &ink.bounds, &pixel);
            ink.x += x;
            ink.y += y;
            ++count;
        }
    }
    // A quarter turn swaps width and height but keeps the longer side, so the centres of two turns
    // stay comparable.
    const int side = std::max(ink.bounds.Width(), ink.bounds.Height());
    ink.x = (ink.x / count - ink.bounds.CenterPoint().x) / side;
    ink.y = (ink.bounds.CenterPoint().y - ink.y / count) / side;
    return ink;
}

} // namespace

TEST_CASE("the floor plan is previewed fitted, centred and turned, and the host's view stays") {
    const DrawingPtr drawing = openFile(samplePath("floor_plan.dxf"));
    const PrintArea area = drawing->getLayoutArea();
    const ViewPoint corner = drawing->worldToView(area.second);
    PrintJobParams job{.drawing = drawing.get(), .displayArea = area};
    initPrintManager(&job);
    const fx::ScopeExit release(releasePrintManager);

    std::vector<Ink> turns;
    runDialog(showPrintManager, [&](Dialog& d) {
        for (int rotation = 0; rotation < 4; ++rotation) {
            d.select(kRotation, rotation);
            d.click(kPreview, [&](Dialog& preview) {
                turns.push_back(inkIn(preview));
                preview.press(VK_ESCAPE);
            });
        }
        d.click(IDCANCEL);
    });

    for (int rotation = 0; rotation < 4; ++rotation) {
        CAPTURE(rotation);
        const auto& [sheet, bounds, x, y] = turns.at(rotation);
        // An odd number of quarter turns swaps the sides of the area.
        const double aspect = rotation % 2 ? area.height / area.width : area.width / area.height;
        const double printableWidth = sheet.Width() * 4800.0 / 5100;
        // The layout's area has a small margin around the ink.
        const double fittedWidth = std::min(printableWidth, sheet.Height() * aspect);
        // For a sheet of 510 x 660 pixels and an aspect of 2, the printable width is 480 and the
        // height would allow 1320. The width decides, and the ink should be about 461 x 230.
        CHECK(bounds.Width() == Approx(0.96 * fittedWidth).epsilon(0.03));
        CHECK(bounds.Height() == Approx(0.96 * fittedWidth / aspect).epsilon(0.03));
        CHECK(std::abs(bounds.CenterPoint().x - sheet.CenterPoint().x) <= 2);
        CHECK(std::abs(bounds.CenterPoint().y - sheet.CenterPoint().y) <= 2);

        // Each turn takes the weight of the ink a quarter turn counter-clockwise.
        const Ink& next = turns.at((rotation + 1) % 4);
        // A quarter turn takes (x, y) to (-y, x), for example (0.10, 0.02) to (-0.02, 0.10), which
        // makes both sums zero. A picture that had not turned would miss by 1.4 times its distance
        // from the middle, far over the half allowed here.
        CHECK(std::hypot(next.x + y, next.y - x) < std::hypot(x, y) / 2);
    }
    CHECK(drawing->worldToView(area.second).x == corner.x);
    CHECK(drawing->worldToView(area.second).y == corner.y);
}
