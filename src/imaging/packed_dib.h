// Packed DIBs in movable global memory. Failure is a null handle or 0; what is returned belongs to the
// caller.
//
// A function that takes a handle checks the image against the size of the block. Its twin on a header
// pointer relies on the caller for a complete image, so bytes from outside go through dibFromBytes first.
#pragma once

#include "imaging/dib_view.h"

#include <fx/gdi.h>

using PackedDib = CGlobalMemory;

/// A black image with a black colour table. The bit count is rounded up to 1, 4, 8 or 24; more than 24 gives
/// 4. Null for a size that is not positive or too large.
PackedDib dibCreate(int width, int height, WORD bitCount);
/// An image with this header and table, and pixels that are all zero.
PackedDib dibAllocate(const DibInfo& info);
/// A checked copy of the packed DIB that the bytes start with, its image size filled in.
PackedDib dibFromBytes(std::span<const BYTE> bytes);
PackedDib dibCopy(HGLOBAL dib);
/// Frees a handle that was detached from its owner.
void dibDestroy(HGLOBAL dib);

/// The first of 1, 4, 8 and 24 that holds so many bits, and 24 for more.
WORD roundedBitCount(int bits);

int dibWidth(const BITMAPINFOHEADER* header);
int dibWidth(HGLOBAL dib);
int dibHeight(const BITMAPINFOHEADER* header);
int dibHeight(HGLOBAL dib);
WORD dibBitCount(const BITMAPINFOHEADER* header);
WORD dibBitCount(HGLOBAL dib);
WORD dibNumColors(const BITMAPINFOHEADER* header);
WORD dibNumColors(HGLOBAL dib);
/// The bytes between the header and the pixels: the colours, and the masks of a BI_BITFIELDS image.
WORD dibPaletteSize(const BITMAPINFOHEADER* header);
WORD dibPaletteSize(HGLOBAL dib);
DWORD dibBytesPerLine(const BITMAPINFOHEADER* header);
DWORD dibBytesPerLine(HGLOBAL dib);
/// Header, table and pixels. Fills in an image size of 0. Gives 0 for a header that describes no image.
DWORD dibTotalSize(BITMAPINFOHEADER* header);
DWORD dibTotalSize(HGLOBAL dib);
BYTE* dibFindBits(BITMAPINFOHEADER* header);

/// The colour table as a logical palette; null for an image without one.
CPalette dibCreatePalette(const BITMAPINFOHEADER* header);
CPalette dibCreatePalette(HGLOBAL dib);

/// A DIB section with the image's colours and pixels, decoded if they are run-length coded.
CBitmap dibToDibSection(const BITMAPINFOHEADER* header);
CBitmap dibToDibSection(HGLOBAL dib);
/// A copy of a section in its own format. A device-dependent bitmap is converted to its rounded bit count.
PackedDib dibFromDibSection(HBITMAP section);
/// A bitmap's pixels in the format that `info` describes, as GetDIBits gives them through the context.
PackedDib dibFetch(HDC dc, HBITMAP bitmap, DibInfo info);

/// A copy turned a quarter turn counter-clockwise: the top edge becomes the left edge.
PackedDib rotateDib90(HGLOBAL dib);
