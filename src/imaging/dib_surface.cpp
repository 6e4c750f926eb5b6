#include "imaging/dib_surface.h"

#include <algorithm>

bool DibSurface::canResizeTo(CSize newSize) const {
    return newSize != size() && newSize.cx >= kMinSide && newSize.cy >= kMinSide;
}

bool DibSurface::resize(CSize newSize, int newBytesPerPixel) {
    DibInfo info{DibHeader::of(newSize, newBytesPerPixel == 3 ? 24 : 32)};
    if (!canResizeTo(newSize) || !DibHeader::validated(&info.header, kMaxDibSize))
        return false;

    void* pixels = nullptr;
    CBitmap section(CreateDIBSection(nullptr, info.get(), DIB_RGB_COLORS, &pixels, nullptr, 0));
    auto context = std::make_unique<BitmapDC>(section);
    if (!context->hasBitmap())
        return false;

    m_dc = std::move(context);
    m_section = std::move(section);
    m_pixels = static_cast<BYTE*>(pixels);
    m_header = info.header;
    return true;
}

std::span<BYTE> DibSurface::row(int y) const {
    if (y < 0 || y >= m_header.biHeight)
        return {};
    GdiFlush();
    return {m_pixels + m_header.rowOffset(y), static_cast<size_t>(m_header.biWidth) * bytesPerPixel()};
}

void DibSurface::blend(const CRect& area, COLORREF color, unsigned weight) {
    const CRect bounds({}, size());
    CRect clipped;
    if (!IntersectRect(&clipped, &area, &bounds))
        return;
    const int step = bytesPerPixel();
    for (int y = clipped.top; y < clipped.bottom; ++y) {
        BYTE* pixel = row(y).data() + clipped.left * step;
        // An opaque fill repeats its first row, unless there are fourth bytes to keep.
        if (weight == kFullWeight && step == 3 && y > clipped.top) {
            std::copy_n(row(clipped.top).data() + clipped.left * step, clipped.Width() * step, pixel);
            continue;
        }
        for (int count = clipped.Width(); count > 0; --count, pixel += step) {
            pixel[0] = blendChannel(GetBValue(color), pixel[0], weight);
            pixel[1] = blendChannel(GetGValue(color), pixel[1], weight);
            pixel[2] = blendChannel(GetRValue(color), pixel[2], weight);
        }
    }
}

bool DibSurface::blitTo(HDC target, int x, int y) const {
    return m_dc && BitBlt(target, x, y, m_header.biWidth, m_header.biHeight, dc(), 0, 0, SRCCOPY);
}
