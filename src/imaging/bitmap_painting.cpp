#include "imaging/bitmap_painting.h"

#include "imaging/packed_dib.h"

bool paintBitmap(HDC dc, const CRect& target, HBITMAP bitmap, const CRect& source, HPALETTE palette,
                 DWORD rop) {
    const BitmapDC image(bitmap, dc);
    if (!image.hasBitmap())
        return false;
    const auto imagePalette = image.SelectPalette(palette);
    const CSelection targetPalette(dc, palette, true);
    SetStretchBltMode(dc, COLORONCOLOR);
    if (target.Size() == source.Size())
        return BitBlt(dc, target.left, target.top, target.Width(), target.Height(), image, source.left,
                      source.top, rop);
    return StretchBlt(dc, target.left, target.top, target.Width(), target.Height(), image, source.left,
                      source.top, source.Width(), source.Height(), rop);
}

void drawTransparentBitmap(HDC dc, HBITMAP bitmap, int x, int y, COLORREF transparent) {
    const CSize size = CBitmap::SizeOf(bitmap);
    const CBitmap maskBitmap(CreateBitmap(size.cx, size.cy, 1, 1, nullptr));
    const CBitmap workBitmap = CBitmap::Compatible(dc, size);
    const BitmapDC image(bitmap, dc), mask(maskBitmap, dc), work(workBitmap, dc);
    if (!image.hasBitmap() || !mask.hasBitmap() || !work.hasBitmap())
        return;
    const auto combine = [&](HDC into, HDC from, DWORD rop) {
        BitBlt(into, 0, 0, size.cx, size.cy, from, 0, 0, rop);
    };

    // On the way to monochrome, the background colour becomes 1 and every other colour 0.
    const COLORREF background = SetBkColor(image, transparent);
    combine(mask, image, SRCCOPY);
    SetBkColor(image, background);

    // ((target ^ image) & mask) ^ image, put together off the screen so that nothing flickers.
    BitBlt(work, 0, 0, size.cx, size.cy, dc, x, y, SRCCOPY);
    combine(work, image, SRCINVERT);
    combine(work, mask, SRCAND);
    combine(work, image, SRCINVERT);
    BitBlt(dc, x, y, size.cx, size.cy, work, 0, 0, SRCCOPY);
}

void drawBitmapAt(HDC dc, HBITMAP bitmap, int x, int y, bool /*logicalSize*/) {
    const CSize size = CBitmap::SizeOf(bitmap);
    if (const BitmapDC image(bitmap, dc); image.hasBitmap())
        BitBlt(dc, x, y, size.cx, size.cy, image, 0, 0, SRCCOPY);
}

int paintDib(HDC dc, const CRect& target, HGLOBAL dib, const CRect& source, HPALETTE palette) {
    const LockedDib image(dib);
    if (!image)
        return 0;
    // In a top-down image, the edge from which GDI counts the source rows depends on the rectangles.
    if (image->header().biHeight < 0)
        return paintDib(dc, target, dibFromDibSection(dibToDibSection(dib)), source, palette);

    const CPalette ownPalette = palette ? CPalette() : dibCreatePalette(dib);
    const CSelection selected(dc, palette ? palette : ownPalette.GetSafeHandle(), true);
    SetStretchBltMode(dc, COLORONCOLOR);
    return StretchDIBits(dc, target.left, target.top, target.Width(), target.Height(), source.left,
                         image->header().biHeight - source.bottom, source.Width(), source.Height(),
                         image->pixels(), image->info().get(), DIB_RGB_COLORS, SRCCOPY);
}
