/*
 * Builds logical palettes from lists of entries and shows them as a grid. Copies, system palettes
 * and identity palettes all end in makePalette, which turns an empty list into a null palette, so
 * a failure to read entries carries through without checks of its own.
 */
#include "imaging/palette.h"

#include "imaging/dib_header.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

constexpr WORD kPaletteVersion = 0x300;

PaletteEntries systemEntries(HDC screen, int count) {
    // A screen of 24 bits counts 16777216 colours, of which at most kMaxDibColors are asked for.
    PaletteEntries entries(std::min(count, kMaxDibColors));
    GetSystemPaletteEntries(screen, 0, static_cast<UINT>(entries.size()), entries.data());
    return entries;
}

} // namespace

CPalette makePalette(std::span<const PALETTEENTRY> entries) {
    if (entries.empty() || entries.size() > UINT16_MAX)
        return {};
    // A LOGPALETTE's version and count take the room of one entry.
    const WORD head[] = {kPaletteVersion, static_cast<WORD>(entries.size())};
    // Element 0 carries the version and count, and the colours follow from element 1. For 256
    // colours that makes 257 elements of four bytes.
    PaletteEntries description(1 + entries.size(), std::bit_cast<PALETTEENTRY>(head));
    std::ranges::copy(entries, description.begin() + 1);
    return CPalette(CreatePalette(reinterpret_cast<const LOGPALETTE*>(description.data())));
}

PaletteEntries entriesOf(HPALETTE palette) {
    // Without a buffer GetPaletteEntries only returns the number of entries, which sizes the
    // vector for the second call.
    PaletteEntries entries(palette ? GetPaletteEntries(palette, 0, 0, nullptr) : 0);
    GetPaletteEntries(palette, 0, static_cast<UINT>(entries.size()), entries.data());
    return entries;
}

CPalette copyPalette(HPALETTE palette) {
    return makePalette(entriesOf(palette));
}

int screenColorCount(HDC dc) {
    // The limit also keeps the shift within an int: 32 bits a pixel would otherwise shift by 32.
    return 1 << std::min(GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES), 24);
}

CPalette createSystemPalette() {
    const CScreenDC screen;
    return makePalette(systemEntries(screen, screenColorCount(screen)));
}

CPalette createIdentityPalette(HPALETTE palette) {
    const CScreenDC screen;
    if (!(GetDeviceCaps(screen, RASTERCAPS) & RC_PALETTE) || screenColorCount(screen) > kMaxDibColors)
        return {};
    const CPalette copy = copyPalette(palette);
    if (!copy)
        return {};

    // Giving up the static colours for a moment empties the system palette, so the copy is realised in order.
    SetSystemPaletteUse(screen, SYSPAL_NOSTATIC);
    SetSystemPaletteUse(screen, SYSPAL_STATIC);
    const auto realised = screen.SelectPalette(copy, false);

    // Read only after the copy has been realised, so that the entries are in the system's order.
    PaletteEntries entries = systemEntries(screen, GetDeviceCaps(screen, SIZEPALETTE));
    // With 20 static colours among 256, entries 0 to 9 and 246 to 255 get no flag. The 236 between
    // get PC_NOCOLLAPSE, which stops equal colours from being merged and so keeps each index in
    // place.
    const size_t staticAtEachEnd = GetDeviceCaps(screen, NUMCOLORS) / 2;
    for (size_t index = 0; index < entries.size(); ++index) {
        const bool isStatic = index < staticAtEachEnd || index + staticAtEachEnd >= entries.size();
        entries[index].peFlags = isStatic ? 0 : PC_NOCOLLAPSE;
    }
    return makePalette(entries);
}

bool drawPaletteGrid(HDC dc, const CRect& rect, HPALETTE palette) {
    const PaletteEntries entries = entriesOf(palette);
    const int count = std::min(static_cast<int>(entries.size()), kMaxDibColors);
    // Without entries the divisions below would be by 0.
    if (count == 0)
        return false;
    const auto columns = static_cast<int>(std::sqrt(count));
    // Rounds up so that a partly filled last row counts: 20 entries give 4 columns and 5 rows.
    const int rows = (count + columns - 1) / columns;
    // Whole pixels only: 16 columns in a width of 100 are 6 wide and leave 4 pixels free at the
    // right.
    const CSize cell(rect.Width() / columns, rect.Height() / rows);

    const CDC target(dc);
    for (int index = 0; index < count; ++index) {
        const CBrush brush = CBrush::Solid(toColor(entries[index]));
        const auto selected = target.Select(brush);
        target.Rectangle(
            CRect(rect.TopLeft(), cell).Offset(index % columns * cell.cx, index / columns * cell.cy));
    }
    return true;
}
