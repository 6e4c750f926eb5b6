#include "dialogs/color_palette.h"

namespace {

constexpr int kHues = 24;
constexpr int kRows = 5;
constexpr int kIndicesPerHue = 10;
constexpr int kPitch = 18;
constexpr CSize kCellSize(16, 16);
constexpr CSize kPaletteSize(450, 95);

} // namespace

CSize paletteSize(DpiScale scale) {
    return scale(kPaletteSize);
}

std::vector<PaletteCell> paletteCells(ColorPalette palette, DpiScale scale) {
    const bool upper = palette == ColorPalette::upper;
    const CRect first(scale(CPoint(3, upper ? 4 : 2)), scale(kCellSize));
    const int pitch = scale(kPitch);
    std::vector<PaletteCell> cells;
    for (int row = 0; row < kRows; ++row) {
        const int shade = upper ? 8 - 2 * row : 1 + 2 * row;
        for (int column = 0; column < kHues; ++column)
            cells.push_back({static_cast<short>((column + 1) * kIndicesPerHue + shade),
                             first.Offset(column * pitch, row * pitch)});
    }
    return cells;
}

CRect paletteCellBounds(ColorPalette palette, DpiScale scale) {
    const std::vector<PaletteCell> cells = paletteCells(palette, scale);
    const CRect &first = cells.front().rect, &last = cells.back().rect;
    return {first.left, first.top, last.right, last.bottom};
}

std::optional<short> paletteIndexAt(ColorPalette palette, CPoint point, DpiScale scale) {
    for (const auto& [index, rect] : paletteCells(palette, scale))
        if (point.x >= rect.left && point.x <= rect.right && point.y >= rect.top && point.y <= rect.bottom)
            return index;
    return std::nullopt;
}
