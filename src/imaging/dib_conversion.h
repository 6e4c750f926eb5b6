// Packed DIBs in other formats, sizes and colours. Every palette argument may be null unless it says
// otherwise.
#pragma once

#include "imaging/packed_dib.h"

/// An image in the screen's format, 24 bits at most, with every pixel byte 0xFF. Its colour table, if it has
/// one, is the system palette.
PackedDib dibCreateForScreen(int width, int height);

/// A device-dependent bitmap in the screen's format.
CBitmap dibToBitmap(HGLOBAL dib, HPALETTE palette);
/// A bit count of 0 stands for the bitmap's own, rounded to 1, 4, 8 or 24.
PackedDib bitmapToDibEx(HBITMAP bitmap, WORD bitCount, DWORD compression, HPALETTE palette);
PackedDib bitmapToDib(HBITMAP bitmap, HPALETTE palette);
PackedDib bitmapToDibAtDepth(HBITMAP bitmap, HPALETTE palette, WORD bitCount);
/// Converts by way of a device-dependent bitmap, so GDI chooses the colour table.
PackedDib dibChangeFormat(HGLOBAL dib, WORD bitCount, DWORD compression);

/// A copy of another size and bit count: stretched, or else cut or padded at the right and the bottom.
PackedDib dibResample(const BITMAPINFOHEADER* source, int width, int height, WORD bitCount, bool stretch,
                      HPALETTE palette);
PackedDib dibResample(HGLOBAL source, int width, int height, WORD bitCount, bool stretch, HPALETTE palette);
PackedDib dibConvertDepth(const BITMAPINFOHEADER* source, WORD bitCount, HPALETTE palette);
PackedDib dibConvertDepth(HGLOBAL source, WORD bitCount, HPALETTE palette);
/// The image itself when it has that bit count, else its conversion.
PackedDib dibAtDepth(PackedDib dib, WORD bitCount, HPALETTE palette);

/// Chooses the colour table for a conversion of the source. One bit gets black and white. Otherwise it is the
/// palette; without one, the source's table if the bit count stays; else the default palette for 4 bits, and
/// the source's most telling colours for 8.
void dibFillColorTable(DibInfo& target, const BITMAPINFOHEADER* source, HPALETTE palette);

/// Makes the palette the colour table of an uncompressed 8-bit image, each pixel taking the nearest entry.
/// False, with nothing changed, for any other image, for no palette and for one that the table cannot hold.
bool mapDibToPalette(HGLOBAL dib, HPALETTE palette);

/// A copy with the given bit count and at most so many colours, chosen to suit its pixels.
PackedDib quantizeDib(HGLOBAL dib, WORD bitCount, unsigned colorCount);
