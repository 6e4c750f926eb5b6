#include "dialogs/point_modes.h"
#include "support/dialog_driver.h"
#include "support/pixel_canvas.h"
#include "support/screen_scale.h"
#include "support/test.h"
#include "util/number_text.h"

#include <tqui/view_dialogs.h>

using namespace colors;

namespace {

constexpr int kSize = 1051;
constexpr int kSizeUnit = 1052;
constexpr int kRelative = 1053;
constexpr int kAbsolute = 1054;

std::vector<int> selectedCells(const Dialog& d) {
    std::vector<int> ids;
    for (int id = 1030; id <= 1049; ++id)
        if (d.pixel(id, {2, 2}) == kBlack)
            ids.push_back(id);
    return ids;
}

struct PointFixture {
    int run(const Script& script) {
        return runDialog([&] { return showSetPointDialog(&mode, &size); }, script);
    }

    int mode = 34;
    double size = -5;
};

} // namespace

TEST_CASE("a point cell shows its shape and its frames") {
    const struct {
        int mode;
        CRect bounds;
        bool center, corner;
    } cases[] = {
        {0, {20, 17, 21, 18}, true, false}, {1, {}, false, false},
        {2, {6, 3, 34, 31}, true, false},   {3, {7, 4, 34, 30}, true, true},
        {4, {20, 7, 21, 17}, false, false}, {33, {11, 8, 30, 27}, false, false},
        {65, {10, 7, 31, 28}, false, true}, {96, {10, 7, 31, 28}, true, true},
    };
    for (const auto& c : cases) {
        CAPTURE(c.mode);
        const PixelCanvas canvas(40, 35);
        drawPointCell(canvas, {0, 0, 40, 35}, c.mode, true);
        CHECK(canvas.boundsOf(kWhite) == c.bounds);
        CHECK((canvas.at(20, 17) == kWhite) == c.center);
        CHECK((canvas.at(10, 7) == kWhite) == c.corner);
    }
}

TEST_CASE_FIXTURE(PointFixture,
                  "the point style shows and hands back a mode, and a size with the decimal separator") {
    CHECK(run([](Dialog& d) {
              CHECK(selectedCells(d) == std::vector{1037});
              CHECK(d.isChecked(kRelative));
              CHECK(d.text(kSizeUnit) == "%");
              CHECK(d.text(kSize) == formatLocaleDouble(5, 4));

              d.click(1048);
              CHECK(selectedCells(d) == std::vector{1048});
              d.click(kAbsolute);
              CHECK(d.text(kSizeUnit) == "Units");
              d.type(kSize, "-");
              d.click(IDOK, messageBox("Parameter error!"));
              d.type(kSize, formatLocaleDouble(2.5, 1));
              d.click(IDOK);
          }) == 1);
    CHECK(mode == 99);
    CHECK(size == 2.5);

    CHECK(run([](Dialog& d) {
              CHECK(d.isChecked(kAbsolute));
              d.click(1031);
              d.click(kRelative);
              d.click(IDCANCEL);
          }) == 2);
    CHECK(mode == 99);
    CHECK(size == 2.5);
}

TEST_CASE_FIXTURE(PointFixture, "the point-style cells, their gaps and their samples grow with the DPI") {
    run([](Dialog& d) {
        const DpiScale scale = screenScale();
        const auto topLeftOf = [&](int id) {
            CRect rect;
            GetWindowRect(d.item(id), &rect);
            return rect.TopLeft();
        };
        for (int id = 1030; id <= 1049; ++id) {
            CAPTURE(id);
            CHECK(PixelCanvas(d.item(id)).size() == scale(CSize(40, 35)));
        }
        CHECK(topLeftOf(1031) - topLeftOf(1030) == CPoint(scale(51), 0));
        CHECK(topLeftOf(1035) - topLeftOf(1030) == CPoint(0, scale(45)));

        // Mode 34 is a circle with a plus through it, which reaches 14 pixels each way at 96 DPI.
        const PixelCanvas selected(d.item(1037));
        const CRect sample = selected.boundsOf(kWhite);
        CHECK(sample.Width() >= scale(28));
        CHECK(sample.Width() <= scale(28) + scale(1));
        CHECK(sample.CenterPoint().x == selected.size().cx / 2);

        // The dot is as thick as the lines, and the cell's centre is one of its pixels.
        d.click(1030);
        const PixelCanvas dotCell(d.item(1030));
        const CRect dot = dotCell.boundsOf(kWhite);
        CHECK(dot.Size() == scale(CSize(1, 1)));
        CHECK(PtInRect(&dot, CRect(CPoint(), dotCell.size()).CenterPoint()));
        d.click(IDCANCEL);
    });
}

TEST_CASE_FIXTURE(PointFixture, "the sign of the point size tells only its kind") {
    size = 0;
    run(pressButton(IDOK));
    CHECK((size == 0 && std::signbit(size)));
    run([](Dialog& d) {
        d.paste(kSize, "-3");
        d.click(IDOK);
    });
    CHECK(size == -3);
}

TEST_CASE_FIXTURE(PointFixture, "a point size that is not retyped comes back as it came") {
    for (const double given : {0.00004, -1.0 / 3}) {
        size = given;
        CHECK(run(pressButton(IDOK)) == 1);
        CHECK(size == given);
    }
}

TEST_CASE_FIXTURE(PointFixture, "an unknown point mode selects no cell and stays until one is picked") {
    for (const int unknown : {5, -1, 101, INT_MAX}) {
        mode = unknown;
        run([](Dialog& d) {
            CHECK(selectedCells(d).empty());
            d.click(IDOK);
        });
        CHECK(mode == unknown);
    }
    run([](Dialog& d) {
        d.click(1031);
        d.click(IDOK);
    });
    CHECK(mode == 1);
}
