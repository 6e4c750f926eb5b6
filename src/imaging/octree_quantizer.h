// Choosing the colours that stand for an image best.
#pragma once

#include <fx/gdi.h>

constexpr unsigned kMaxOctreeLevels = 8;

/// A palette of at most `maxColors` averages of the section's pixels. Colours that agree in the highest
/// `levels` bits of each channel always share an entry. Null for no colours and for more than 8 levels.
CPalette octreeQuantize(HBITMAP section, unsigned maxColors, unsigned levels);

CPalette octreePaletteFromDib(const BITMAPINFOHEADER* header, unsigned maxColors, unsigned levels);
CPalette octreePaletteFromDib(HGLOBAL dib, unsigned maxColors, unsigned levels);
