#include "support/pixel_canvas.h"

#include <algorithm>

namespace {

using namespace colors;

constexpr std::string_view kLetters = "#.RGBCMY?";
constexpr COLORREF kColors[] = {kBlack, kWhite, kRed, kGreen, kBlue, kCyan, kMagenta, kYellow};

CBitmap createSection(CSize size, WORD bitCount, RGBQUAD** pixels) {
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD table[256];
    } info{{sizeof info.header, size.cx, size.cy, 1, bitCount, BI_RGB, 0, 0, 0, 0, 0}, {}};
    std::ranges::transform(kColors, info.table, [](COLORREF color) {
        return RGBQUAD{GetBValue(color), GetGValue(color), GetRValue(color), 0};
    });
    return CBitmap(CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS,
                                    reinterpret_cast<void**>(pixels), nullptr, 0));
}

CSize clientSize(HWND window) {
    CRect client;
    GetClientRect(window, &client);
    return client.Size();
}

} // namespace

PixelCanvas::PixelCanvas(CSize size)
    : m_size(size), m_bitmap(createSection(size, 32, &m_pixels)), m_selection(m_hDC, m_bitmap) {}

PixelCanvas::PixelCanvas(int width, int height, COLORREF background) : PixelCanvas(CSize(width, height)) {
    FillSolidRect({{}, m_size}, background);
}

PixelCanvas::PixelCanvas(HWND window) : PixelCanvas(clientSize(window)) {
    BitBlt(m_hDC, 0, 0, m_size.cx, m_size.cy, CClientDC(window), 0, 0, SRCCOPY);
}

PixelCanvas::PixelCanvas(HBITMAP bitmap) : PixelCanvas(CBitmap::SizeOf(bitmap)) {
    const CMemoryDC source;
    const auto selected = source.Select(bitmap);
    BitBlt(m_hDC, 0, 0, m_size.cx, m_size.cy, source, 0, 0, SRCCOPY);
}

COLORREF PixelCanvas::at(int x, int y) const {
    if (x < 0 || x >= m_size.cx || y < 0 || y >= m_size.cy)
        return CLR_INVALID;
    GdiFlush();
    const RGBQUAD pixel = m_pixels[(m_size.cy - 1 - y) * m_size.cx + x];
    return RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue);
}

int PixelCanvas::count(COLORREF color) const {
    int found = 0;
    for (int y = 0; y < m_size.cy; ++y)
        for (int x = 0; x < m_size.cx; ++x)
            found += at(x, y) == color;
    return found;
}

CRect PixelCanvas::bounds(COLORREF color, bool equal) const {
    CRect found;
    for (int y = 0; y < m_size.cy; ++y)
        for (int x = 0; x < m_size.cx; ++x)
            if (const CRect pixel(x, y, x + 1, y + 1); (at(x, y) == color) == equal)
                UnionRect(&found, &found, &pixel);
    return found;
}

std::string PixelCanvas::picture(const CRect& area) const {
    std::string text;
    for (int y = area.top; y < area.bottom; ++y) {
        if (y > area.top)
            text += '/';
        for (int x = area.left; x < area.right; ++x)
            text += kLetters[std::ranges::find(kColors, at(x, y)) - kColors];
    }
    return text;
}

std::vector<COLORREF> PixelCanvas::pixels() const {
    std::vector<COLORREF> all;
    all.reserve(static_cast<size_t>(m_size.cx) * m_size.cy);
    for (int y = 0; y < m_size.cy; ++y)
        for (int x = 0; x < m_size.cx; ++x)
            all.push_back(at(x, y));
    return all;
}

CBitmap bitmapOf(std::string_view picture, WORD bitCount) {
    const auto width = static_cast<int>(std::min(picture.find('/'), picture.size()));
    const auto height = static_cast<int>(picture.size() + 1) / (width + 1);
    RGBQUAD* pixels = nullptr;
    CBitmap bitmap = createSection({width, height}, bitCount, &pixels);
    const CMemoryDC dc;
    const auto selected = dc.Select(bitmap);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            SetPixel(dc, x, y, kColors[kLetters.find(picture[y * (width + 1) + x])]);
    return bitmap;
}
