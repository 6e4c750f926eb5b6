#pragma once

#include <fx/controls.h>

class CEditEx;

/// Sees each typed character with its repeat count and key flags, and may change any of the three. Setting
/// the character to 0 swallows the key.
using EditCharFilter = void (*)(INT_PTR userValue, CEditEx& edit, UINT* character, UINT* repeatCount,
                                UINT* flags);

/// Lets through digits, backspace and one of the user's decimal separator. Pasted text is not filtered, so a
/// dialog still checks the number that it reads.
void FilterUnsignedDecimalChar(INT_PTR, CEditEx& edit, UINT* character, UINT*, UINT*);
/// The same, and one minus sign at any position.
void FilterSignedDecimalChar(INT_PTR, CEditEx& edit, UINT* character, UINT*, UINT*);

/// An edit box with a filter for typed characters and with its own colours, which it keeps while it is
/// disabled or read-only.
class CEditEx : public CEdit {
public:
    /// A null filter switches filtering off.
    void SetCharFilter(INT_PTR userValue, EditCharFilter filter);

    // Each setter repaints the control and returns the previous colour.
    COLORREF SetTextColor(COLORREF color);
    /// The colour behind the characters; CLR_INVALID stands for the background colour.
    COLORREF SetTextBkColor(COLORREF color);
    COLORREF SetBkColor(COLORREF color);

    COLORREF GetTextColor() const { return m_textColor; }
    COLORREF GetTextBkColor() const { return m_textBkColor; }
    COLORREF GetBkColor() const { return m_bkColor; }

    /// Adds a last line to a multi-line edit.
    void AppendLine(const CString& text);

protected:
    const fx::MessageMap& GetMessageMap() const override;

private:
    HBRUSH CtlColor(CDC& dc);
    void OnChar(UINT character, UINT repeatCount, UINT flags);

    INT_PTR m_filterUserValue = 0;
    EditCharFilter m_filter = nullptr;
    CBrush m_bkBrush = CBrush::Solid(GetSysColor(COLOR_WINDOW));
    COLORREF m_bkColor = GetSysColor(COLOR_WINDOW);
    COLORREF m_textBkColor = CLR_INVALID;
    COLORREF m_textColor = GetSysColor(COLOR_WINDOWTEXT);
};
