#include "dialogs/sel_color_dlg.h"
#include "support/dialog_driver.h"
#include "support/pixel_canvas.h"
#include "support/test.h"

#include <tqui/color.h>
#include <tqui/language.h>

namespace {

constexpr int kName = 1006;
constexpr int kPatch = 1011;
constexpr int kUpperPalette = 1029;
constexpr int kLowerPalette = 1030;

} // namespace

TEST_CASE("a palette cell takes both of its ends, and the gaps take nothing") {
    using enum ColorPalette;
    const struct {
        ColorPalette palette;
        CPoint point;
        std::optional<short> index;
    } cases[] = {
        {upper, {3, 4}, 18},     {upper, {19, 20}, 18}, {upper, {21, 76}, 20}, {upper, {20, 4}, {}},
        {upper, {3, 21}, {}},    {upper, {3, 3}, {}},   {upper, {435, 4}, {}}, {lower, {3, 2}, 11},
        {lower, {417, 74}, 249}, {lower, {3, 92}, {}},
    };
    for (const auto& c : cases) {
        CAPTURE(c.point);
        CHECK(paletteIndexAt(c.palette, c.point) == c.index);
    }
}

TEST_CASE("the colour picker returns the last colour clicked, or on Cancel the initial one") {
    const auto pick = [](int swatch, int button) {
        return runDialog([] { return SelectColor(7); },
                         [&](Dialog& d) {
                             d.click(swatch);
                             d.click(button);
                         });
    };
    CHECK(pick(1012, IDOK) == 0);
    CHECK(pick(1021, IDOK) == 9);
    CHECK(pick(1022, IDOK) == 250);
    CHECK(pick(1027, IDOK) == 255);
    CHECK(pick(1027, IDCANCEL) == 7);
    CHECK(runDialog([] { return SelectColor(256); }, pressButton(IDOK)) == 256);
}

TEST_CASE("the colour picker's name and patch follow every hit") {
    const std::string_view language = "SelColorDlgCaption=Farbe";
    InitLanguageBufferDLL(language.data(), language.size());
    const auto script = [](Dialog& d) {
        CHECK(d.title() == "Farbe");
        CHECK(d.text(kName) == "Red");
        CHECK(d.pixel(kPatch, {5, 5}) == colors::kRed);

        d.clickAt(kUpperPalette, {21, 76});
        CHECK(d.text(kName) == "Color 20");
        d.clickAt(kLowerPalette, {417, 74});
        d.clickAt(kLowerPalette, {20, 4});
        CHECK(d.text(kName) == "Color 249");
        CHECK(d.pixel(kPatch, {5, 5}) == GetColorIndex(249));
        d.click(IDOK);
    };
    CHECK(runDialog([] { return selectColorIndex(1); }, script) == 249);
}

TEST_CASE("the colour picker shows every colour where a click picks it") {
    const auto script = [](Dialog& d) {
        CHECK(d.pixel(1015, {5, 5}) == colors::kGreen);
        CHECK(d.pixel(1023, {5, 5}) == GetColorIndex(251));
        for (const auto& [id, palette] :
             {std::pair{kUpperPalette, ColorPalette::upper}, {kLowerPalette, ColorPalette::lower}}) {
            const PixelCanvas shown(d.item(id));
            for (const auto& [index, rect] : paletteCells(palette)) {
                CHECK(shown.at(rect.right - 2, rect.bottom - 2) == GetColorIndex(index));
                CHECK(shown.at(rect.right - 1, rect.bottom - 1) == colors::kBlack);
            }
        }
        d.click(IDCANCEL);
    };
    runDialog([] { return selectColorIndex(1); }, script);
}
