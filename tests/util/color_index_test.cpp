#include "util/color_index.h"

#include "support/test.h"
#include "text/text_table.h"

namespace {

CString nameOf(short index) {
    char name[TqUI::kColorNameSize];
    GetColorIndex(index, name);
    return name;
}

} // namespace

TEST_CASE("The 240 hue colours follow their rule of hue, brightness and tint") {
    constexpr double kLevels[] = {255, 166, 128, 76, 38};
    for (short index = 10; index < 250; ++index) {
        CAPTURE(index);
        const double hue = (index / 10 - 1) * 15.0;
        const auto channel = [&](double centre) {
            const double share = std::clamp(2 - std::abs(std::remainder(hue - centre, 360)) / 60, 0.0, 1.0);
            return kLevels[index % 10 / 2] * (index % 2 ? (1 + share) / 2 : share);
        };
        const COLORREF color = GetColorIndex(index);
        CHECK(std::max({std::abs(GetRValue(color) - channel(0)), std::abs(GetGValue(color) - channel(120)),
                        std::abs(GetBValue(color) - channel(240))}) < 1);
    }
}

TEST_CASE("An index has a colour and a name, also outside the table") {
    const std::tuple<short, COLORREF, const char*> cases[] = {
        {0, RGB(0, 0, 0), "Black"},
        {1, RGB(255, 0, 0), "Red"},
        {4, RGB(0, 255, 255), "Aqua"},
        {8, RGB(152, 152, 152), "Dark Gray"},
        {9, RGB(192, 192, 192), "Color 9"},
        {250, RGB(84, 84, 84), "Color 250"},
        {255, RGB(255, 255, 255), "Color 255"},
        {256, RGB(0, 0, 0), "Color 256"},
        {-1, RGB(0, 0, 0), "Color -1"},
    };
    for (const auto& [index, color, name] : cases) {
        CHECK(GetColorIndex(index) == color);
        CHECK(nameOf(index) == name);
    }
}

TEST_CASE("A translated colour name is no format and overruns no buffer") {
    g_languageTable.insertIfAbsent("clColor", "%s%n");
    g_languageTable.insertIfAbsent("clRed", std::string(1000, 'r'));
    CHECK(nameOf(20) == "%s%n 20");
    CHECK(nameOf(1).GetLength() == TqUI::kColorNameSize - 1);
    CHECK(colorIndexName(1).GetLength() == 1000);
}

TEST_CASE("GetTrueColorIndex finds the nearest colour by weighted distance, and of equals the lowest") {
    for (short index = 0; index < TqUI::kColorCount; ++index) {
        short first = 0;
        while (GetColorIndex(first) != GetColorIndex(index))
            ++first;
        CHECK(GetTrueColorIndex(GetColorIndex(index)) == first);
    }
    CHECK(GetTrueColorIndex(RGB(250, 3, 3)) == 1);
    CHECK(GetTrueColorIndex(RGB(19, 0, 0)) == 0); // Halfway to index 18.
    CHECK(GetTrueColorIndex(RGB(20, 0, 0)) == 18);
    // Equal weights, or the weights in any other order, give another answer here.
    CHECK(GetTrueColorIndex(RGB(60, 30, 120)) == 197);
}
