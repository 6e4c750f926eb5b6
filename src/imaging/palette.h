// Logical palettes. What is returned belongs to the caller.
#pragma once

#include <fx/gdi.h>

#include <span>
#include <vector>

using PaletteEntries = std::vector<PALETTEENTRY>;

/// Null when there are no entries, or more than a palette holds.
CPalette makePalette(std::span<const PALETTEENTRY> entries);
