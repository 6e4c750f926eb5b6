#include "imaging/palette.h"

#include <algorithm>
#include <bit>

namespace {

constexpr WORD kPaletteVersion = 0x300;

} // namespace

CPalette makePalette(std::span<const PALETTEENTRY> entries) {
    if (entries.empty() || entries.size() > UINT16_MAX)
        return {};
    // A LOGPALETTE's version and count take the room of one entry.
    const WORD head[] = {kPaletteVersion, static_cast<WORD>(entries.size())};
    PaletteEntries description(1 + entries.size(), std::bit_cast<PALETTEENTRY>(head));
    std::ranges::copy(entries, description.begin() + 1);
    return CPalette(CreatePalette(reinterpret_cast<const LOGPALETTE*>(description.data())));
}
