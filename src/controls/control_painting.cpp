#include "controls/control_painting.h"

#include "imaging/bitmap_painting.h"
#include "imaging/text_drawing.h"

void drawOutline(HDC dc, const CRect& rect, COLORREF color) {
    FrameRect(dc, &rect, CBrush::Solid(color));
}

void drawLabel(const CDC& dc, const CString& text, CRect rect, UINT format, COLORREF color) {
    const auto saved = dc.SaveState();
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, color);
    drawTextIn(dc, text, &rect, format | DT_SINGLELINE);
}

void drawEmbossedLabel(const CDC& dc, const CString& text, const CRect& rect, UINT format, COLORREF color) {
    drawLabel(dc, text, rect.Offset(1, 1), format, GetSysColor(COLOR_BTNHIGHLIGHT));
    drawLabel(dc, text, rect, format, color);
}

void drawImage(HDC dc, HBITMAP bitmap, CPoint topLeft, bool transparent, COLORREF transparentColor) {
    const CSize size = CBitmap::SizeOf(bitmap);
    if (transparent)
        drawTransparentBitmap(dc, bitmap, topLeft.x, topLeft.y, transparentColor);
    else
        paintBitmap(dc, {topLeft, size}, bitmap, {{}, size}, nullptr, SRCCOPY);
}
