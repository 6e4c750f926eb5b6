#pragma once

#include "controls/painted_static.h"

/// A one-line label with its own colours, font and cursor, which can show a bitmap in place of its text.
class CStaticEx : public CPaintedStatic {
public:
    // These two repaint the control and return the previous colour.
    COLORREF SetBkColor(COLORREF color);
    COLORREF SetTextColor(COLORREF color);

    COLORREF GetBkColor() const { return m_bkColor; }
    COLORREF GetTextColor() const { return m_textColor; }

    // These return the previous value, and show at the next repaint.
    /// A transparent label does not erase its background.
    bool SetTransparent(bool transparent) { return std::exchange(m_transparent, transparent); }
    /// As LOGFONT::lfHeight.
    int SetFontHeight(int height) { return std::exchange(m_fontHeight, height); }
    CString SetFontName(const CString& face) { return std::exchange(m_fontFace, face); }
    bool SetBold(bool bold) { return std::exchange(m_bold, bold); }
    bool SetItalic(bool italic) { return std::exchange(m_italic, italic); }
    /// Flags of DrawText.
    UINT SetTextFormat(UINT format) { return std::exchange(m_textFormat, format); }

    /// The cursor stays the caller's.
    void SetCursor(HCURSOR cursor) { m_cursor = cursor; }
    void LoadBitmap(UINT resourceId) { m_bitmap = CBitmap::Load(resourceId); }

    bool m_underline = false;
    /// Shows the bitmap, centred, in place of the text.
    bool m_showBitmap = false;
    /// Leaves out the bitmap's black pixels.
    bool m_transparentBitmap = false;

protected:
    const fx::MessageMap& GetMessageMap() const override;

private:
    bool OnSetCursor(UINT hitTest);
    bool OnEraseBkgnd(CDC& dc);
    void OnPaint();
    CFont MakeFont() const;

    COLORREF m_bkColor = GetSysColor(COLOR_WINDOW);
    COLORREF m_textColor = GetSysColor(COLOR_BTNTEXT);
    HCURSOR m_cursor = LoadCursorA(nullptr, IDC_ARROW);
    bool m_transparent = false;
    int m_fontHeight = 15;
    CString m_fontFace = "Tahoma";
    bool m_bold = false;
    bool m_italic = false;
    UINT m_textFormat = DT_VCENTER;
    CBitmap m_bitmap;
};
