/*
 * Paints a label entirely from its own members: the background while erasing, then the text or the
 * bitmap in OnPaint. The colour setters invalidate the control, while the other setters just store
 * their value for the next paint.
 */
#include "controls/static_ex.h"

#include "controls/control_painting.h"

const fx::MessageMap& CStaticEx::GetMessageMap() const {
    static const fx::MessageMap map{
        CPaintedStatic::GetMessageMap(),
        {
            fx::onSetCursor<&CStaticEx::OnSetCursor>(),
            fx::onEraseBkgnd<&CStaticEx::OnEraseBkgnd>(),
            fx::onPaint<&CStaticEx::OnPaint>(),
        },
    };
    return map;
}

COLORREF CStaticEx::SetBkColor(COLORREF color) {
    Invalidate();
    return std::exchange(m_bkColor, color);
}

COLORREF CStaticEx::SetTextColor(COLORREF color) {
    Invalidate();
    return std::exchange(m_textColor, color);
}

bool CStaticEx::OnSetCursor(UINT hitTest) {
    if (hitTest != HTCLIENT)
        return false;
    ::SetCursor(m_cursor);
    return true;
}

bool CStaticEx::OnEraseBkgnd(CDC& dc) {
    if (!m_transparent)
        dc.FillSolidRect(GetClientRect(), m_bkColor);
    // Reports the background as erased even when transparent, so that nothing else fills it and
    // what lies beneath stays visible.
    return true;
}

void CStaticEx::OnPaint() {
    const CPaintDC dc(m_hWnd);
    const CRect client = GetClientRect();
    if (m_showBitmap) {
        const CSize size = CBitmap::SizeOf(m_bitmap);
        // A bitmap larger than the control gets a negative corner and loses the same on both
        // sides: 140 pixels in a width of 100 start at -20.
        const CPoint topLeft((client.Width() - size.cx) / 2, (client.Height() - size.cy) / 2);
        drawImage(dc, m_bitmap, topLeft, m_transparentBitmap, RGB(0, 0, 0));
    } else {
        // Declared before the selection so that it is destroyed after it; a font must not be
        // deleted while a device context still uses it.
        const CFont font = MakeFont();
        const auto selected = dc.Select(font);
        drawLabel(dc, GetWindowText(), client, m_textFormat, m_textColor);
    }
}

// Built afresh for each text paint, so the font setters have no cached font to replace.
CFont CStaticEx::MakeFont() const {
    LOGFONTA description{};
    description.lfHeight = m_fontHeight;
    description.lfWeight = m_bold ? FW_BOLD : FW_NORMAL;
    description.lfItalic = m_italic;
    description.lfUnderline = m_underline;
    description.lfCharSet = DEFAULT_CHARSET;
    fx::copyText(description.lfFaceName, sizeof description.lfFaceName, m_fontFace);
    return CFont(description);
}
