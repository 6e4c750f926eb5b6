// What the header of a device-independent bitmap says about the bytes behind it.
#pragma once

#include <fx/geometry.h>

#include <cstdint>
#include <optional>
#include <span>

constexpr int kMaxDibColors = 256;
/// GDI and the bitmap file format count bytes in 32 bits, in places with a sign.
constexpr uint64_t kMaxDibSize = INT32_MAX;

/// An info header, or a core header widened to one; biSize still tells which it was. Sizes are 64-bit, so
/// no value in the fields overflows them.
struct DibHeader : BITMAPINFOHEADER {
    /// The info header of an uncompressed bottom-up image.
    static DibHeader of(CSize size, WORD bitCount);
    /// Copies a header from any address, aligned or not. Every size but 40 is taken for a core header.
    static DibHeader read(const void* header);
    /// The validator that every bitmap from outside passes: the header at `header`, when it describes an
    /// image whose header, colour table and pixels fit the `available` bytes. Reads the header alone.
    static std::optional<DibHeader> validated(const void* header, uint64_t available);

    bool isCore() const { return biSize != sizeof(BITMAPINFOHEADER); }
    bool isRunLengthCoded() const { return biCompression == BI_RLE8 || biCompression == BI_RLE4; }
    /// Whether the pixels are indices into the colour table.
    bool isIndexed() const { return biBitCount <= 8; }
    /// In pixels. A negative height in the header only says that the top row comes first.
    CSize size() const { return {biWidth, static_cast<int>(rowCount())}; }

    WORD colorCount() const;
    /// The red, green and blue masks, which stand before the colours in a BI_BITFIELDS table.
    size_t maskSize() const { return biCompression == BI_BITFIELDS ? 3 * sizeof(DWORD) : 0; }
    size_t colorSize() const { return isCore() ? sizeof(RGBTRIPLE) : sizeof(RGBQUAD); }
    size_t tableSize() const { return maskSize() + colorCount() * colorSize(); }
    uint64_t pixelOffset() const { return uint64_t{biSize} + tableSize(); }

    uint64_t rowSize() const;
    /// Where a row, counted from the top, starts within the uncompressed pixels.
    uint64_t rowOffset(int y) const { return rowSize() * (biHeight < 0 ? y : biHeight - 1 - y); }
    /// The bytes that the pixels need: all rows, or the announced size of run-length coded ones.
    uint64_t pixelSize() const { return isRunLengthCoded() ? biSizeImage : rowSize() * rowCount(); }
    /// Header, table and pixels; for the pixels the announced size counts where it is the larger.
    uint64_t totalSize() const;

private:
    uint32_t rowCount() const;
    bool hasKnownFormat() const;
};

/// An info header with room for any table: a BITMAPINFO that GDI can neither read nor write beyond.
struct DibInfo {
    DibHeader header;
    RGBQUAD table[3 + kMaxDibColors] = {};

    std::span<RGBQUAD> colors() { return {table + header.maskSize() / sizeof(RGBQUAD), header.colorCount()}; }
    BITMAPINFO* get() { return reinterpret_cast<BITMAPINFO*>(this); }
};
