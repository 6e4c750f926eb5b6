#include "colors.h"

#include <algorithm>
#include <cmath>

namespace tqio {

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kNamedColors[] = {0x000000, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00,
                                     0xFF0000, 0xFF00FF, 0xFFFFFF, 0x989898, 0xC0C0C0};
constexpr int kFirstGrey = 250;
constexpr BYTE kGreys[] = {0x54, 0x76, 0x98, 0xBB, 0xDD, 0xFF};

/// Between the two lie 24 hues of ten colours each: five brightness levels, each pure and then pale.
constexpr int kFirstHue = 10;
constexpr int kHueCount = 24;
constexpr int kPercentages[] = {100, 65, 50, 30, 15};

} // namespace

COLORREF colorOfIndex(uint8_t index) {
    if (index < kFirstHue)
        return kNamedColors[index];
    if (index >= kFirstGrey)
        return kGreys[index - kFirstGrey] * RGB(1, 1, 1);

    const int hue = (index - kFirstHue) / 10;
    const auto channel = [&](int peakHue) {
        // Full within four hues of its peak, and gone four hues further.
        const int distance = std::min(std::abs(hue - peakHue), kHueCount - std::abs(hue - peakHue));
        const double pure = std::clamp(8 - distance, 0, 4) / 4.0;
        const double share = index % 2 ? (pure + 1) / 2 : pure;
        return static_cast<BYTE>(std::nearbyint(255 * share * kPercentages[index % 10 / 2] / 100));
    };
    return RGB(channel(0), channel(8), channel(16));
}

BYTE greyLevel(COLORREF color) {
    return static_cast<BYTE>((299 * GetRValue(color) + 587 * GetGValue(color) + 114 * GetBValue(color)) /
                             1000);
}

COLORREF applyColorMode(COLORREF color, int mode) {
    if (mode == kGreyLevels)
        return greyLevel(color) * RGB(1, 1, 1);
    return mode == kBlackOnWhite && color != kWhite ? RGB(0, 0, 0) : color;
}

} // namespace tqio
