// Drawing bitmaps. A device bitmap or DIB section must not be selected into any device context meanwhile.
#pragma once

#include <fx/gdi.h>

/// A memory context that shows a bitmap for a scope.
class BitmapDC : public CMemoryDC {
public:
    explicit BitmapDC(HBITMAP bitmap, HDC compatibleWith = nullptr)
        : CMemoryDC(compatibleWith), m_selection(m_hDC, bitmap) {}

    /// False for a null bitmap, and for one that another context shows.
    bool hasBitmap() const { return static_cast<bool>(m_selection); }

private:
    CSelection m_selection;
};

/// Copies a part of the bitmap, stretched when the rectangles differ in size. The palette may be null.
/// Leaves the context's stretch mode at COLORONCOLOR.
bool paintBitmap(HDC dc, const CRect& target, HBITMAP bitmap, const CRect& source, HPALETTE palette,
                 DWORD rop);

/// Draws the whole bitmap, except for its pixels of the transparent colour.
void drawTransparentBitmap(HDC dc, HBITMAP bitmap, int x, int y, COLORREF transparent);

/// Draws the whole bitmap. Its logical size is taken in a context of its own, so it equals its pixel size.
void drawBitmapAt(HDC dc, HBITMAP bitmap, int x, int y, bool logicalSize);

/// Stretches a part of a packed DIB, under its own palette when none is given. Returns the number of lines
/// drawn, and leaves the context's stretch mode at COLORONCOLOR.
int paintDib(HDC dc, const CRect& target, HGLOBAL dib, const CRect& source, HPALETTE palette);
