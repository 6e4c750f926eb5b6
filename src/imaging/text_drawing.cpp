#include "imaging/text_drawing.h"

void selectDerivedFont(HDC dc, CFont& owner, const CString& face, int height, bool bold) {
    LOGFONTA description = CFont::Describe(GetCurrentObject(dc, OBJ_FONT));
    fx::copyText(description.lfFaceName, sizeof description.lfFaceName, face);
    description.lfHeight = height;
    description.lfWidth = 0;
    description.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    CFont font(description);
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

void drawTextIn(HDC dc, const CString& text, RECT* rect, UINT format) {
    if (!text.IsEmpty())
        DrawTextA(dc, text, text.GetLength(), rect, format & ~DT_MODIFYSTRING);
}
