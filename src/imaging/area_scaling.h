// Pictures made for 96 DPI, at the size for another screen.
#pragma once

#include <fx/gdi.h>

#include <vector>

/// Pixels row by row, from the top.
struct PixelGrid {
    CSize size;
    std::vector<COLORREF> pixels;
};

/// Each new pixel is the mean of the part of the picture that it covers, weighed by area. At a whole factor a
/// pixel becomes a square of its own colour, and elsewhere only the pixels on the seams blend.
PixelGrid scaledByArea(const PixelGrid& picture, CSize size);

/// The bitmap at another size, scaled by area into a new one of 32 bits; the same bitmap at its own size.
/// Null when it cannot be read.
CBitmap scaledBitmap(CBitmap bitmap, CSize size);
