/*
 * Tests the colour picker in two ways: the hit test of the palettes as a plain function of point
 * and scale, and the open dialog through clicks and pixels. Both rest on the same cell geometry,
 * as the dialog cases take their points from paletteCells() and expect the picker to agree.
 * Lengths are given for 96 DPI and scaled to the screen, so the cases hold on any display.
 */
#include "dialogs/sel_color_dlg.h"
#include "support/dialog_driver.h"
#include "support/pixel_canvas.h"
#include "support/screen_scale.h"
#include "support/test.h"

#include <tqui/color.h>
#include <tqui/language.h>

namespace {

constexpr int kName = 1006;
constexpr int kPatch = 1011;
constexpr int kUpperPalette = 1029;
constexpr int kLowerPalette = 1030;
constexpr int kPaletteGroup = 1028;

CRect clientRectIn(HWND dialog, HWND control) {
    CRect rect;
    GetClientRect(control, &rect);
    // A rectangle is passed as two points, its corners. In the dialog's coordinates, controls can
    // be compared with one another.
    MapWindowPoints(control, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

} // namespace

TEST_CASE("a palette cell takes both of its ends, and the gaps take nothing, at 96 and at 144 DPI") {
    using enum ColorPalette;
    // At 96 DPI the first upper cell runs from x = 3 to 19 with both ends taken, 20 is the gap,
    // and the next cell starts at 3 + 18 = 21. With 24 columns the last one starts at 3 + 23 * 18
    // = 417, so 435 lies past them all. The lower palette starts at y = 2, and its five rows end
    // before 2 + 5 * 18 = 92.
    const struct {
        ColorPalette palette;
        CPoint point;
        std::optional<short> index;
    } cases[] = {
        {upper, {3, 4}, 18},     {upper, {19, 20}, 18}, {upper, {21, 76}, 20}, {upper, {20, 4}, {}},
        {upper, {3, 21}, {}},    {upper, {3, 3}, {}},   {upper, {435, 4}, {}}, {lower, {3, 2}, 11},
        {lower, {417, 74}, 249}, {lower, {3, 92}, {}},
    };
    // At 144 DPI every length is half as long again, a margin of 3 rounded up to 5 and a cell of 16 to 24.
    const struct {
        DpiScale scale;
        // Moves a point from 96 DPI to the screen, rounding halves up: 3 becomes 4 + 1 = 5, and 20
        // becomes 30.
        CPoint (*at)(CPoint);
    } screens[] = {
        {DpiScale(96), [](CPoint p) { return p; }},
        {DpiScale(144), [](CPoint p) { return CPoint(p.x * 3 / 2 + p.x % 2, p.y * 3 / 2 + p.y % 2); }},
    };
    for (const auto& [scale, at] : screens)
        for (const auto& c : cases) {
            CAPTURE(scale.dpi());
            CAPTURE(c.point);
            CHECK(paletteIndexAt(c.palette, at(c.point), scale) == c.index);
        }
    // Worked out without the mapping above: the first cell runs from 5 to 5 + 24 = 29, so 29 still
    // hits it and 30 is in the gap.
    CHECK(paletteIndexAt(upper, {30, 6}, DpiScale(144)) == std::nullopt);
    CHECK(paletteIndexAt(upper, {29, 30}, DpiScale(144)) == 18);
}

TEST_CASE("the colour picker returns the last colour clicked, or on Cancel the initial one") {
    const auto pick = [](int swatch, int button) {
        return runDialog([] { return SelectColor(7); },
                         [&](Dialog& d) {
                             d.click(swatch);
                             d.click(button);
                         });
    };
    // The swatches have consecutive ids in two runs: 1012 to 1021 for the colours 0 to 9, and 1022
    // to 1027 for 250 to 255.
    CHECK(pick(1012, IDOK) == 0);
    CHECK(pick(1021, IDOK) == 9);
    CHECK(pick(1022, IDOK) == 250);
    CHECK(pick(1027, IDOK) == 255);
    CHECK(pick(1027, IDCANCEL) == 7);
    // No swatch stands for 256, but as the initial colour it comes back unchanged when nothing is
    // clicked.
    CHECK(runDialog([] { return SelectColor(256); }, pressButton(IDOK)) == 256);
}

TEST_CASE("the colour picker's name and patch follow every hit, at the screen's DPI") {
    const std::string_view language = "SelColorDlgCaption=Farbe";
    // Has to come before the dialog opens, which takes its title from this buffer. The colour
    // names are not in it and keep their built-in text.
    InitLanguageBufferDLL(language.data(), language.size());
    const auto script = [](Dialog& d) {
        const DpiScale scale = screenScale();
        // Gives the far corner of a cell, one pixel beyond the last one painted, which a click
        // must still count as a hit.
        const auto cornerOf = [&](ColorPalette palette, short index) {
            for (const auto& [cell, rect] : paletteCells(palette, scale))
                if (cell == index)
                    return CPoint(rect.right, rect.bottom);
            // Ends the test, so the return below only satisfies the compiler.
            FAIL("no cell of index " << index);
            return CPoint();
        };
        CHECK(d.title() == "Farbe");
        CHECK(d.text(kName) == "Red");
        CHECK(d.pixel(kPatch, {5, 5}) == colors::kRed);

        d.clickAt(kUpperPalette, cornerOf(ColorPalette::upper, 20));
        CHECK(d.text(kName) == "Color 20");
        d.clickAt(kLowerPalette, cornerOf(ColorPalette::lower, 249));
        // One pixel further right is the gap, so this click must leave both the name and the patch
        // at colour 249.
        d.clickAt(kLowerPalette, cornerOf(ColorPalette::lower, 11) + CPoint(1, 0));
        CHECK(d.text(kName) == "Color 249");
        CHECK(d.pixel(kPatch, {5, 5}) == GetColorIndex(249));
        d.click(IDOK);
    };
    CHECK(runDialog([] { return selectColorIndex(1); }, script) == 249);
}

TEST_CASE("the colour picker's swatches and palettes grow with the DPI, and show every colour where a click "
          "picks it") {
    const auto script = [](Dialog& d) {
        const DpiScale scale = screenScale();
        for (int id = 1012; id <= 1027; ++id) {
            CAPTURE(id);
            CRect frame;
            GetWindowRect(d.item(id), &frame);
            CHECK(frame.Size() == scale(CSize(20, 20)));
            const PixelCanvas swatch(d.item(id));
            // The pixels that differ from the corner have empty bounds, so the swatch is one flat
            // colour up to its edges.
            CHECK(swatch.boundsOfAllBut(swatch.at(0, 0)).Size() == CSize());
        }
        // The fourth swatch of the first run, so index 3; the next line takes the second of the
        // other run, 250 + 1.
        CHECK(d.pixel(1015, {5, 5}) == colors::kGreen);
        CHECK(d.pixel(1023, {5, 5}) == GetColorIndex(251));

        // The palettes fill most of their group, within its frame.
        const CRect group = clientRectIn(d.handle(), d.item(kPaletteGroup));
        const CRect upper = clientRectIn(d.handle(), d.item(kUpperPalette));
        const CRect lower = clientRectIn(d.handle(), d.item(kLowerPalette));
        CHECK(upper.right <= group.right - 2);
        // At least nine tenths of the width, compared in whole numbers.
        CHECK(upper.Width() * 10 >= group.Width() * 9);
        CHECK(lower.right == upper.right);
        CHECK(upper.Height() == scale(95));
        CHECK(lower.top == upper.bottom + scale(2));
        CHECK(lower.bottom < group.bottom);

        // The cells sit in the middle of the group, whose frame grows with the font and not with the DPI.
        for (const auto& [palette, area] :
             {std::pair{ColorPalette::upper, upper}, {ColorPalette::lower, lower}}) {
            const std::vector<PaletteCell> cells = paletteCells(palette, scale);
            // Cell rectangles count from the corner of their palette, so its position in the
            // dialog is added. This needs the first cell to be in the leftmost column and the last
            // in the rightmost.
            const int left = area.left + cells.front().rect.left - group.left;
            const int right = group.right - (area.left + cells.back().rect.right);
            CAPTURE(left);
            // An odd amount of space cannot be halved, so one side may get a pixel more.
            CHECK(std::abs(left - right) <= 1);
        }

        for (const auto& [id, palette] :
             {std::pair{kUpperPalette, ColorPalette::upper}, {kLowerPalette, ColorPalette::lower}}) {
            const PixelCanvas shown(d.item(id));
            for (const auto& [index, rect] : paletteCells(palette, scale)) {
                // The right and bottom edges are not part of the rectangle: the last pixel, at -1,
                // belongs to the black border, and the one before it shows the colour.
                CHECK(shown.at(rect.right - 2, rect.bottom - 2) == GetColorIndex(index));
                CHECK(shown.at(rect.right - 1, rect.bottom - 1) == colors::kBlack);
            }
        }
        d.click(IDCANCEL);
    };
    runDialog([] { return selectColorIndex(1); }, script);
}
