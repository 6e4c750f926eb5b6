#include "imaging/dib_conversion.h"

#include "imaging/bitmap_painting.h"
#include "imaging/octree_quantizer.h"
#include "imaging/palette.h"

#include <algorithm>

namespace {

/// What a palette device has left beside the 20 static colours.
constexpr unsigned kFreePaletteColors = 236;

enum class EntryFlags { dropped, kept };

HPALETTE defaultPalette() {
    return static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
}

void copyEntries(HPALETTE palette, std::span<RGBQUAD> table, EntryFlags flags) {
    PaletteEntries entries = entriesOf(palette);
    entries.resize(table.size());
    std::ranges::transform(entries, table.begin(), [flags](PALETTEENTRY entry) {
        return RGBQUAD{entry.peBlue, entry.peGreen, entry.peRed,
                       flags == EntryFlags::kept ? entry.peFlags : BYTE{}};
    });
}

void setColorTable(const LockedDib& image, PaletteEntries entries) {
    entries.resize(image->header().colorCount());
    for (unsigned index = 0; index < entries.size(); ++index)
        image.setTableEntry(index, toColor(entries[index]));
}

CPalette paletteFor8Bits(const BITMAPINFOHEADER* source) {
    CPalette palette = octreePaletteFromDib(source, kFreePaletteColors, kMaxOctreeLevels);
    return palette ? std::move(palette) : CPalette(CreateHalftonePalette(CScreenDC()));
}

} // namespace

PackedDib dibCreateForScreen(int width, int height) {
    PackedDib dib = dibCreate(width, height, roundedBitCount(GetDeviceCaps(CScreenDC(), BITSPIXEL)));
    if (const LockedDib image{dib}) {
        std::fill_n(image.pixels(), image->header().pixelSize(), 0xFF);
        if (image->header().isIndexed())
            setColorTable(image, entriesOf(createSystemPalette()));
    }
    return dib;
}

CBitmap dibToBitmap(HGLOBAL dib, HPALETTE palette) {
    const LockedDib image(dib);
    if (!image)
        return {};
    const CScreenDC screen;
    const auto selected = screen.SelectPalette(palette, false);
    DibInfo info = image->info();
    return CBitmap(
        CreateDIBitmap(screen, &info.header, CBM_INIT, image->pixels(), info.get(), DIB_RGB_COLORS));
}

PackedDib bitmapToDibEx(HBITMAP bitmap, WORD bitCount, DWORD compression, HPALETTE palette) {
    BITMAP source{};
    if (GetObjectType(bitmap) != OBJ_BITMAP || !GetObjectA(bitmap, sizeof source, &source))
        return {};
    if (bitCount == 0)
        bitCount = roundedBitCount(source.bmPlanes * source.bmBitsPixel);
    DibInfo info{DibHeader::of({source.bmWidth, source.bmHeight}, bitCount)};
    DibHeader& header = info.header;
    header.biCompression = compression;

    // Without a buffer GDI completes the header. Where it leaves the image size out, allow for a coding that
    // makes the pixels longer.
    const CScreenDC screen;
    const auto selected = screen.SelectPalette(palette ? palette : defaultPalette(), false);
    GetDIBits(screen, bitmap, 0, source.bmHeight, nullptr, info.get(), DIB_RGB_COLORS);
    if (header.biSizeImage == 0) {
        const uint64_t plainSize = header.rowSize() * source.bmHeight;
        header.biSizeImage = static_cast<DWORD>(header.isRunLengthCoded() ? plainSize * 3 / 2 : plainSize);
    }
    return dibFetch(screen, bitmap, info);
}

PackedDib bitmapToDib(HBITMAP bitmap, HPALETTE palette) {
    return bitmapToDibEx(bitmap, 0, BI_RGB, palette);
}

PackedDib bitmapToDibAtDepth(HBITMAP bitmap, HPALETTE palette, WORD bitCount) {
    return dibAtDepth(bitmapToDib(bitmap, palette), bitCount, palette);
}

PackedDib dibChangeFormat(HGLOBAL dib, WORD bitCount, DWORD compression) {
    const CPalette ownPalette = dibCreatePalette(dib);
    const HPALETTE palette = ownPalette ? ownPalette.GetSafeHandle() : defaultPalette();
    return bitmapToDibEx(dibToBitmap(dib, palette), bitCount, compression, palette);
}

PackedDib dibResample(const BITMAPINFOHEADER* source, int width, int height, WORD bitCount, bool stretch,
                      HPALETTE palette) {
    const CBitmap original = dibToDibSection(source);
    DibInfo info{DibHeader::of({width, height}, bitCount)};
    if (!original || height <= 0 || !DibHeader::validated(&info.header, kMaxDibSize))
        return {};
    dibFillColorTable(info, source, palette);

    void* pixels = nullptr;
    const CBitmap resampled(CreateDIBSection(nullptr, info.get(), DIB_RGB_COLORS, &pixels, nullptr, 0));
    const CRect from({}, CBitmap::SizeOf(original));
    const CRect to = stretch ? CRect(0, 0, width, height) : from;
    if (!resampled || !paintBitmap(BitmapDC(resampled), to, original, from, nullptr, SRCCOPY))
        return {};

    GdiFlush();
    PackedDib dib = dibAllocate(info);
    if (const LockedDib image{dib})
        std::copy_n(static_cast<const BYTE*>(pixels), info.header.pixelSize(), image.pixels());
    return dib;
}

PackedDib dibResample(HGLOBAL source, int width, int height, WORD bitCount, bool stretch, HPALETTE palette) {
    return dibResample(LockedDib(source).infoHeader(), width, height, bitCount, stretch, palette);
}

PackedDib dibConvertDepth(const BITMAPINFOHEADER* source, WORD bitCount, HPALETTE palette) {
    const CSize size = source ? DibHeader::read(source).size() : CSize();
    return dibResample(source, size.cx, size.cy, bitCount, false, palette);
}

PackedDib dibConvertDepth(HGLOBAL source, WORD bitCount, HPALETTE palette) {
    return dibConvertDepth(LockedDib(source).infoHeader(), bitCount, palette);
}

PackedDib dibAtDepth(PackedDib dib, WORD bitCount, HPALETTE palette) {
    return dibBitCount(dib) == bitCount ? std::move(dib) : dibConvertDepth(dib, bitCount, palette);
}

void dibFillColorTable(DibInfo& target, const BITMAPINFOHEADER* source, HPALETTE palette) {
    const WORD bitCount = target.header.biBitCount;
    const auto original = DibView::of(source);
    const std::span<RGBQUAD> table = target.colors();
    if (!target.header.isIndexed())
        return;

    if (bitCount == 1) {
        target.table[0] = toTableEntry(RGB(0, 0, 0));
        target.table[1] = toTableEntry(RGB(255, 255, 255));
    } else if (palette) {
        copyEntries(palette, table, EntryFlags::dropped);
    } else if (original && original->header().biBitCount == bitCount) {
        std::copy_n(original->info().table, table.size(), table.begin());
    } else if (bitCount == 4) {
        copyEntries(defaultPalette(), table, EntryFlags::kept);
    } else {
        copyEntries(paletteFor8Bits(source), table, EntryFlags::kept);
    }
}

bool mapDibToPalette(HGLOBAL dib, HPALETTE palette) {
    const LockedDib image(dib);
    const PaletteEntries entries = entriesOf(palette);
    if (!image || image->header().biBitCount != 8 || image->header().isRunLengthCoded() || entries.empty() ||
        entries.size() > image->header().colorCount())
        return false;

    BYTE nearest[kMaxDibColors];
    for (unsigned index = 0; index < kMaxDibColors; ++index)
        nearest[index] =
            static_cast<BYTE>(GetNearestPaletteIndex(palette, toColor(image->tableEntry(index))));
    for (BYTE& pixel : std::span(image.pixels(), image->header().pixelSize()))
        pixel = nearest[pixel];
    setColorTable(image, entries);
    return true;
}

PackedDib quantizeDib(HGLOBAL dib, WORD bitCount, unsigned colorCount) {
    const CWaitCursor waiting;
    return dibConvertDepth(dib, bitCount, octreePaletteFromDib(dib, colorCount, bitCount));
}
