// Where the colour picker shows the indices 10 to 249: a column for each hue, in two palettes of five shades.
#pragma once

#include "util/dpi_scale.h"

#include <fx/geometry.h>

#include <optional>
#include <vector>

enum class ColorPalette {
    /// The even indices, the darkest shade at the top.
    upper,
    /// The odd indices, the darkest shade at the bottom.
    lower,
};

struct PaletteCell {
    short index;
    /// In the palette's pixels, the outline included.
    CRect rect;
};

/// The size of a palette, which holds its cells with a margin.
CSize paletteSize(DpiScale scale = DpiScale());

/// The cells grow with the DPI; so do their pitch and the margin, each rounded once, so that the grid stays
/// even.
std::vector<PaletteCell> paletteCells(ColorPalette palette, DpiScale scale = DpiScale());

/// The smallest rectangle round the cells of a palette, which is as wide for both.
CRect paletteCellBounds(ColorPalette palette, DpiScale scale = DpiScale());

/// A cell also takes the pixels just right of it and just below it. Nothing for a point between cells.
std::optional<short> paletteIndexAt(ColorPalette palette, CPoint point, DpiScale scale = DpiScale());
