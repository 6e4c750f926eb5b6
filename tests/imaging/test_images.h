// Packed DIBs to and from the pictures of the pixel canvas.
#pragma once

#include "imaging/dib_file.h"
#include "imaging/palette.h"
#include "support/pixel_canvas.h"

#include <algorithm>
#include <cstring>
#include <vector>

using Bytes = std::vector<BYTE>;

inline PackedDib dibOf(std::string_view picture, WORD bitCount = 24) {
    return dibFromDibSection(bitmapOf(picture, bitCount));
}

inline std::string pictureOfBitmap(HBITMAP bitmap) {
    return bitmap ? PixelCanvas(bitmap).picture() : "nothing";
}

inline std::string pictureOf(HGLOBAL dib) {
    return pictureOfBitmap(dibToDibSection(dib));
}

/// A packed DIB put together by hand: a header, then the bytes of the table and the pixels.
template <class Header>
Bytes packed(const Header& header, const Bytes& rest) {
    Bytes bytes(sizeof header + rest.size());
    std::memcpy(bytes.data(), &header, sizeof header);
    std::ranges::copy(rest, bytes.begin() + sizeof header);
    return bytes;
}

/// A bitmap file around a packed DIB, with a file size that is wrong, as it often is.
inline Bytes fileImageOf(const Bytes& dib, DWORD pixelOffset = 0) {
    return packed(BITMAPFILEHEADER{MAKEWORD('B', 'M'), 1, 0, 0, pixelOffset}, dib);
}

/// The bitmap file image with `gap` bytes of `filler` between its colour table and its pixels, and a pixel
/// offset that says so, as some writers leave them.
inline Bytes withPixelGap(Bytes fileImage, size_t gap, BYTE filler = 0) {
    BITMAPFILEHEADER header;
    std::memcpy(&header, fileImage.data(), sizeof header);
    fileImage.insert(fileImage.begin() + header.bfOffBits, gap, filler);
    header.bfOffBits += static_cast<DWORD>(gap);
    header.bfSize += static_cast<DWORD>(gap);
    std::memcpy(fileImage.data(), &header, sizeof header);
    return fileImage;
}

/// "RRB/BBB", run-length coded, with a table of two colours.
inline Bytes runLengthCodedDib() {
    DibHeader header = DibHeader::of({3, 2}, 8);
    header.biCompression = BI_RLE8;
    header.biClrUsed = 2;
    header.biSizeImage = 10;
    return packed(header, {0, 0, 255, 0, 255, 0, 0, 0, 3, 1, 0, 0, 2, 0, 1, 1, 0, 1});
}

using Colors = std::vector<COLORREF>;

inline CPalette paletteOf(const Colors& colors) {
    PaletteEntries entries;
    for (const COLORREF color : colors)
        entries.push_back({GetRValue(color), GetGValue(color), GetBValue(color), 0});
    return makePalette(entries);
}

inline Colors colorsOf(HPALETTE palette) {
    Colors colors;
    for (const PALETTEENTRY entry : entriesOf(palette))
        colors.push_back(toColor(entry));
    return colors;
}
