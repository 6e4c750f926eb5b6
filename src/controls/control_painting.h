// What the custom controls draw alike.
#pragma once

#include <fx/gdi.h>

/// The outermost pixels of a rectangle.
void drawOutline(HDC dc, const CRect& rect, COLORREF color);

/// One line of text in the context's font, on whatever is there. `format` holds further DrawText flags.
void drawLabel(const CDC& dc, const CString& text, CRect rect, UINT format, COLORREF color);
/// The same for a disabled control: over a highlight one pixel down and to the right.
void drawEmbossedLabel(const CDC& dc, const CString& text, const CRect& rect, UINT format, COLORREF color);

/// A whole bitmap; when `transparent`, without its pixels of the transparent colour.
void drawImage(HDC dc, HBITMAP bitmap, CPoint topLeft, bool transparent, COLORREF transparentColor);
