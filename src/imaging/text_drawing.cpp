/*
 * Selects fonts into a device context, and measures and draws text with the font it holds. The
 * drawn width is found by painting the text in white on an off-screen surface and looking for the
 * rightmost pixel that is not black.
 */
#include "imaging/text_drawing.h"

#include "imaging/dib_surface.h"

#include <algorithm>

void selectDerivedFont(HDC dc, CFont& owner, const CString& face, int height, bool bold) {
    LOGFONTA description = CFont::Describe(GetCurrentObject(dc, OBJ_FONT));
    fx::copyText(description.lfFaceName, sizeof description.lfFaceName, face);
    description.lfHeight = height;
    description.lfWidth = 0;
    description.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    CFont font(description);
    // The new font is selected before owner drops the old one, which may still be in the context.
    if (SelectObject(dc, font))
        owner = std::move(font);
}

void measureTextIn(HDC dc, const CString& text, CSize& size) {
    if (text.IsEmpty())
        return;
    CRect bounds;
    size.cy = DrawTextA(dc, text, text.GetLength(), &bounds, DT_CALCRECT);
    size.cx = bounds.Width();
}

int drawnTextWidth(HDC dc, const CString& text) {
    const CSize extent = text.IsEmpty() ? CSize() : CDC(dc).GetTextExtent(text);
    // Room on the right for letters that reach past the extent, as far as a line is high.
    DibSurface surface;
    if (!surface.resize({extent.cx + 2 * extent.cy, extent.cy}, 4))
        return extent.cx;
    const CDC canvas(surface.dc());
    const auto font = canvas.Select(GetCurrentObject(dc, OBJ_FONT));
    SetBkMode(canvas, TRANSPARENT);
    SetTextColor(canvas, RGB(255, 255, 255));
    canvas.TextOut({}, text);
    int reach = 0;
    for (int y = 0; y < extent.cy; ++y) {
        const std::span<BYTE> row = surface.row(y);
        const auto last = std::find_if(row.rbegin(), row.rend(), [](BYTE channel) { return channel != 0; });
        // Rounds the bytes up to and including the last coloured one to whole pixels of four: 9
        // bytes make 3 pixels.
        reach = std::max(reach, static_cast<int>((row.rend() - last + 3) / 4));
    }
    return reach;
}

void drawTextIn(HDC dc, const CString& text, RECT* rect, UINT format) {
    // Without this flag DrawTextA does not write to the text, which is const here.
    if (!text.IsEmpty())
        DrawTextA(dc, text, text.GetLength(), rect, format & ~DT_MODIFYSTRING);
}
