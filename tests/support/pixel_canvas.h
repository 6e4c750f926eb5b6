// Real pixels to draw on and to look at.
//
// A picture is a text with a letter for each pixel and "/" between the rows, the top row first: "." white,
// "#" black, R, G, B, C, M and Y the pure colours, and "?" any other.
#pragma once

#include <fx/gdi.h>

#include <string>
#include <vector>

namespace colors {
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kCyan = RGB(0, 255, 255);
constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);
} // namespace colors

/// A memory context with a true-colour bitmap. Positions are pixels from the top left, whatever mapping or
/// clip the code under test has set.
class PixelCanvas : public CMemoryDC {
public:
    PixelCanvas(int width, int height, COLORREF background = colors::kWhite);
    /// A copy of what a window's client area shows now.
    explicit PixelCanvas(HWND window);
    /// A copy of a bitmap that is not selected into any context.
    explicit PixelCanvas(HBITMAP bitmap);

    CSize size() const { return m_size; }
    /// CLR_INVALID outside the canvas.
    COLORREF at(int x, int y) const;
    int count(COLORREF color) const;
    /// The smallest rectangle around the pixels of a colour, or around those of all others; empty for none.
    CRect boundsOf(COLORREF color) const { return bounds(color, true); }
    CRect boundsOfAllBut(COLORREF color) const { return bounds(color, false); }

    std::string picture() const { return picture({{}, m_size}); }
    std::string picture(const CRect& area) const;
    /// Every pixel, row by row, for pictures of more colours than a picture's letters name.
    std::vector<COLORREF> pixels() const;

private:
    explicit PixelCanvas(CSize size);
    CRect bounds(COLORREF color, bool equal) const;

    CSize m_size;
    RGBQUAD* m_pixels = nullptr;
    CBitmap m_bitmap;
    CSelection m_selection;
};

/// A DIB section that shows a picture, such as "RG/B.". With 4 or 8 bits its table starts with the eight
/// colours; with 1 bit it has black and white.
CBitmap bitmapOf(std::string_view picture, WORD bitCount = 24);
