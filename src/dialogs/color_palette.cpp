#include "dialogs/color_palette.h"

namespace {

constexpr int kHues = 24;
constexpr int kRows = 5;
constexpr int kIndicesPerHue = 10;
constexpr int kPitch = 18;
constexpr CSize kCellSize(16, 16);

} // namespace

std::vector<PaletteCell> paletteCells(ColorPalette palette) {
    const bool upper = palette == ColorPalette::upper;
    const CRect first({3, upper ? 4 : 2}, kCellSize);
    std::vector<PaletteCell> cells;
    for (int row = 0; row < kRows; ++row) {
        const int shade = upper ? 8 - 2 * row : 1 + 2 * row;
        for (int column = 0; column < kHues; ++column)
            cells.push_back({static_cast<short>((column + 1) * kIndicesPerHue + shade),
                             first.Offset(column * kPitch, row * kPitch)});
    }
    return cells;
}

std::optional<short> paletteIndexAt(ColorPalette palette, CPoint point) {
    for (const auto& [index, rect] : paletteCells(palette))
        if (point.x >= rect.left && point.x <= rect.right && point.y >= rect.top && point.y <= rect.bottom)
            return index;
    return std::nullopt;
}
