/*
 * Creates, copies and measures packed DIBs and converts them to and from GDI bitmaps. The handle
 * functions lock the block and pass its header to their pointer twins, with null standing for a
 * block without a complete image. New blocks come from blockStartingWith, which copies a known
 * beginning and leaves the rest zero. A bitmap becomes a DIB in three steps: describeSection works
 * out the format, dibAllocate makes the block and dibFetch has GDI fill it.
 */
#include "imaging/packed_dib.h"

#include "imaging/palette.h"

#include <algorithm>
#include <cstring>

namespace {

/// Calls the pointer form of a function with the locked block, or with null when it holds no image.
template <class Result>
Result withHeader(HGLOBAL dib, Result (*function)(const BITMAPINFOHEADER*)) {
    // The temporary LockedDib lives until the full expression ends, so the block stays locked
    // while the function runs.
    return function(LockedDib(dib).infoHeader());
}

// Reads the header without validating it; null yields a default one.
DibHeader headerAt(const BITMAPINFOHEADER* header) {
    return header ? DibHeader::read(header) : DibHeader{};
}

/// A block of `size` bytes that starts with `start` and is zero from there on.
PackedDib blockStartingWith(const void* start, size_t startSize, size_t size) {
    auto block = PackedDib::Allocate(size);
    const CGlobalLock<BYTE> bytes(block);
    if (!bytes)
        return {};
    std::memcpy(bytes.Get(), start, startSize);
    return block;
}

/// The header and table that a section's pixels are to be fetched with.
std::optional<DibInfo> describeSection(HBITMAP bitmap) {
    DIBSECTION section{};
    // GetObjectA fills a whole DIBSECTION for a section but only the BITMAP at its start for a
    // device-dependent bitmap. The size it returns tells the two apart further down.
    const int described = GetObjectA(bitmap, sizeof section, &section);
    // GetObjectA also describes pens, brushes and fonts, so success alone does not prove that this
    // is a bitmap.
    if (GetObjectType(bitmap) != OBJ_BITMAP || described == 0)
        return std::nullopt;

    const BITMAP& pixels = section.dsBm;
    // This header is final for a device-dependent bitmap: one of 16 or 32 bits a pixel is fetched
    // with 24.
    DibInfo info{DibHeader::of({pixels.bmWidth, pixels.bmHeight},
                               roundedBitCount(pixels.bmPlanes * pixels.bmBitsPixel))};
    if (described == sizeof section) {
        info.header = {section.dsBmih};
        info.header.biSize = sizeof(BITMAPINFOHEADER);
        // A positive height makes GetDIBits deliver the rows bottom-up.
        info.header.biHeight = pixels.bmHeight;
        std::memcpy(info.table, section.dsBitfields, info.header.maskSize());
    }
    // Comes last because the size follows from the format and height settled above.
    info.header.biSizeImage = static_cast<DWORD>(info.header.pixelSize());
    return info;
}

} // namespace

PackedDib dibCreate(int width, int height, WORD bitCount) {
    // A negative height in a DIB header stands for top-down rows, which are not created here.
    if (height <= 0)
        return {};
    return dibAllocate({DibHeader::of({width, height}, bitCount > 24 ? 4 : roundedBitCount(bitCount))});
}

PackedDib dibAllocate(const DibInfo& info) {
    const auto header = DibHeader::validated(&info.header, kMaxDibSize);
    // One copy takes header and table together, which relies on the table following the header
    // directly in DibInfo.
    return header ? blockStartingWith(&info, header->pixelOffset(), header->totalSize()) : PackedDib();
}

PackedDib dibFromBytes(std::span<const BYTE> bytes) {
    const auto view = DibView::of(bytes);
    if (!view)
        return {};
    // The size comes from the header, so bytes after the image are not copied.
    const size_t size = view->bytes().size();
    PackedDib dib = blockStartingWith(bytes.data(), size, size);
    // Called for its side effect of filling in an image size of 0, which needs the writable copy.
    dibTotalSize(dib);
    return dib;
}

PackedDib dibCopy(HGLOBAL dib) {
    const CGlobalLock<BYTE> source(dib);
    // Copies the whole block as it is, without checking that it holds an image.
    return source ? blockStartingWith(source.Get(), source.GetSize(), source.GetSize()) : PackedDib();
}

void dibDestroy(HGLOBAL dib) {
    PackedDib(dib).Reset();
}

WORD roundedBitCount(int bits) {
    return bits <= 1 ? 1 : bits <= 4 ? 4 : bits <= 8 ? 8 : 24;
}

int dibWidth(const BITMAPINFOHEADER* header) {
    return headerAt(header).biWidth;
}

int dibWidth(HGLOBAL dib) {
    return withHeader(dib, dibWidth);
}

int dibHeight(const BITMAPINFOHEADER* header) {
    return headerAt(header).biHeight;
}

int dibHeight(HGLOBAL dib) {
    return withHeader(dib, dibHeight);
}

WORD dibBitCount(const BITMAPINFOHEADER* header) {
    return headerAt(header).biBitCount;
}

WORD dibBitCount(HGLOBAL dib) {
    return withHeader(dib, dibBitCount);
}

WORD dibNumColors(const BITMAPINFOHEADER* header) {
    return headerAt(header).colorCount();
}

WORD dibNumColors(HGLOBAL dib) {
    return withHeader(dib, dibNumColors);
}

WORD dibPaletteSize(const BITMAPINFOHEADER* header) {
    return static_cast<WORD>(headerAt(header).tableSize());
}

WORD dibPaletteSize(HGLOBAL dib) {
    return withHeader(dib, dibPaletteSize);
}

DWORD dibBytesPerLine(const BITMAPINFOHEADER* header) {
    return static_cast<DWORD>(headerAt(header).rowSize());
}

DWORD dibBytesPerLine(HGLOBAL dib) {
    return withHeader(dib, dibBytesPerLine);
}

DWORD dibTotalSize(BITMAPINFOHEADER* header) {
    auto found = DibHeader::validated(header, kMaxDibSize);
    if (!found)
        return 0;
    // A core header has no image size field and is shorter than the 40 bytes written back here, so
    // it must not get this far.
    if (!found->isCore() && found->biSizeImage == 0) {
        found->biSizeImage = static_cast<DWORD>(found->pixelSize());
        std::memcpy(static_cast<void*>(header), &*found, sizeof *header);
    }
    // The stored image size counts because run-length coded data has no length that follows from
    // the dimensions. An 8-bit image of 10 by 10 with 256 colours has rows of 12 bytes, so a
    // stored 0 becomes 120 and the total 40 + 1024 + 120 = 1184.
    return static_cast<DWORD>(found->pixelOffset() +
                              (found->isCore() ? found->pixelSize() : found->biSizeImage));
}

DWORD dibTotalSize(HGLOBAL dib) {
    return dibTotalSize(LockedDib(dib).infoHeader());
}

BYTE* dibFindBits(BITMAPINFOHEADER* header) {
    return reinterpret_cast<BYTE*>(header) + headerAt(header).pixelOffset();
}

CPalette dibCreatePalette(const BITMAPINFOHEADER* header) {
    const auto view = DibView::of(header);
    if (!view)
        return {};
    PaletteEntries entries(view->header().colorCount());
    for (unsigned index = 0; PALETTEENTRY & entry : entries) {
        const RGBQUAD color = view->tableEntry(index++);
        // The fields are assigned by name because an RGBQUAD starts with blue and a PALETTEENTRY
        // with red.
        entry = {color.rgbRed, color.rgbGreen, color.rgbBlue, 0};
    }
    return makePalette(entries);
}

CPalette dibCreatePalette(HGLOBAL dib) {
    return dibCreatePalette(LockedDib(dib).infoHeader());
}

CBitmap dibToDibSection(const BITMAPINFOHEADER* header) {
    const auto view = DibView::of(header);
    if (!view)
        return {};
    const DibHeader& source = view->header();
    DibInfo format = view->info();
    // The size of coded data would be wrong for the decoded section; an uncompressed format may
    // say 0.
    format.header.biSizeImage = 0;
    if (source.isRunLengthCoded())
        format.header.biCompression = BI_RGB;

    const CScreenDC screen;
    void* pixels = nullptr;
    CBitmap section(CreateDIBSection(screen, format.get(), DIB_RGB_COLORS, &pixels, nullptr, 0));
    if (!section)
        return {};
    // Section and source share one pixel layout here, so a plain copy will do. Coded pixels go
    // through SetDIBits instead, with a fresh description that still names the compression removed
    // from `format`.
    if (!source.isRunLengthCoded())
        std::memcpy(pixels, view->pixels(), source.pixelSize());
    else if (!SetDIBits(screen, section, 0, source.biHeight, view->pixels(), view->info().get(),
                        DIB_RGB_COLORS))
        return {};
    // GDI may batch its calls, so they are completed before anyone reads the section's memory
    // directly.
    GdiFlush();
    return section;
}

CBitmap dibToDibSection(HGLOBAL dib) {
    return dibToDibSection(LockedDib(dib).infoHeader());
}

PackedDib dibFromDibSection(HBITMAP section) {
    const auto info = describeSection(section);
    return info ? dibFetch(CScreenDC(), section, *info) : PackedDib();
}

// Takes `info` by value because GetDIBits writes the colour table and image size into it. Its
// header must be a BITMAPINFOHEADER, since the table is stored right behind one.
PackedDib dibFetch(HDC dc, HBITMAP bitmap, DibInfo info) {
    PackedDib dib = dibAllocate(info);
    const LockedDib image(dib);
    // GDI is given the header's copy, since it writes a whole table even where the image has a short one.
    if (!image || !GetDIBits(dc, bitmap, 0, info.header.biHeight, image.pixels(), info.get(), DIB_RGB_COLORS))
        return {};
    std::memcpy(image.infoHeader() + 1, info.table, image->header().tableSize());
    // GetDIBits reports the coded length in `info`. The smaller value keeps the header from
    // claiming more than the block was allocated for.
    if (image->header().isRunLengthCoded())
        image.infoHeader()->biSizeImage = std::min(info.header.biSizeImage, image->header().biSizeImage);
    return dib;
}
