// Logical palettes. What is returned belongs to the caller.
#pragma once

#include <fx/gdi.h>

#include <span>
#include <vector>

using PaletteEntries = std::vector<PALETTEENTRY>;

/// Null when there are no entries, or more than a palette holds.
CPalette makePalette(std::span<const PALETTEENTRY> entries);
/// Empty for a null palette.
PaletteEntries entriesOf(HPALETTE palette);
CPalette copyPalette(HPALETTE palette);

/// How many colours a device shows. Bits beyond the 24th add none.
int screenColorCount(HDC dc);
/// The system palette as it is now; it has at most 256 entries.
CPalette createSystemPalette();
/// A copy whose indices are those of the system palette once it is realised. Null unless the screen is a
/// palette device.
CPalette createIdentityPalette(HPALETTE palette);

/// Shows the first 256 entries row by row as a grid of cells, outlined with the context's pen. The grid is
/// square when their number is. False without a palette.
bool drawPaletteGrid(HDC dc, const CRect& rect, HPALETTE palette);

constexpr COLORREF toColor(PALETTEENTRY entry) {
    return RGB(entry.peRed, entry.peGreen, entry.peBlue);
}
