#include "controls/edit_ex.h"

#include <tqui/system_info.h>

#include <algorithm>

namespace {

/// Whether a character may be typed into a number that can hold each of the `marks` once.
bool fitsNumber(const CEditEx& edit, UINT character, std::initializer_list<char> marks) {
    if ((character >= '0' && character <= '9') || character == '\b')
        return true;
    return std::ranges::any_of(marks, [&](char mark) {
        return character == static_cast<BYTE>(mark) && edit.GetWindowText().Find(mark) < 0;
    });
}

} // namespace

void FilterUnsignedDecimalChar(INT_PTR, CEditEx& edit, UINT* character, UINT*, UINT*) {
    if (!fitsNumber(edit, *character, {TqUI::g_systemInfo.getDecimalSep()}))
        *character = 0;
}

void FilterSignedDecimalChar(INT_PTR, CEditEx& edit, UINT* character, UINT*, UINT*) {
    if (!fitsNumber(edit, *character, {TqUI::g_systemInfo.getDecimalSep(), '-'}))
        *character = 0;
}

const fx::MessageMap& CEditEx::GetMessageMap() const {
    static const fx::MessageMap map{
        CEdit::GetMessageMap(),
        {
            fx::onCtlColorReflect<&CEditEx::CtlColor>(),
            fx::onKey<&CEditEx::OnChar>(WM_CHAR),
        },
    };
    return map;
}

void CEditEx::SetCharFilter(INT_PTR userValue, EditCharFilter filter) {
    m_filterUserValue = userValue;
    m_filter = filter;
}

COLORREF CEditEx::SetTextColor(COLORREF color) {
    Invalidate();
    return std::exchange(m_textColor, color);
}

COLORREF CEditEx::SetTextBkColor(COLORREF color) {
    Invalidate();
    return std::exchange(m_textBkColor, color);
}

COLORREF CEditEx::SetBkColor(COLORREF color) {
    m_bkBrush = CBrush::Solid(color);
    Invalidate();
    return std::exchange(m_bkColor, color);
}

void CEditEx::AppendLine(const CString& text) {
    const int length = GetWindowTextLengthA(m_hWnd);
    SetSel(length, length);
    ReplaceSel(length == 0 ? text : "\r\n" + text);
    SendMessage(EM_FMTLINES, TRUE);
}

HBRUSH CEditEx::CtlColor(CDC& dc) {
    ::SetTextColor(dc, m_textColor);
    ::SetBkColor(dc, m_textBkColor == CLR_INVALID ? m_bkColor : m_textBkColor);
    return m_bkBrush;
}

void CEditEx::OnChar(UINT character, UINT repeatCount, UINT flags) {
    if (m_filter) {
        m_filter(m_filterUserValue, *this, &character, &repeatCount, &flags);
        if (character == 0)
            return;
    }
    DefWindowProc(WM_CHAR, character, MAKELPARAM(repeatCount, flags));
}
