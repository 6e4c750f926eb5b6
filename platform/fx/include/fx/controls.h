// The standard controls. Positions count from 0, and -1 means none.
#pragma once

#include <fx/wnd.h>

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic, CWnd)
};

class FX_API CButton : public CWnd {
    DECLARE_DYNAMIC(CButton, CWnd)

    bool GetCheck() const { return SendMessage(BM_GETCHECK) == BST_CHECKED; }
    void SetCheck(bool checked) { SendMessage(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED); }

protected:
    /// Paints a button with the style BS_OWNERDRAW.
    virtual void DrawItem(const DRAWITEMSTRUCT& item);
    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit, CWnd)

    void SetSel(int first, int last) { SendMessage(EM_SETSEL, first, last); }
    void SelectAll() { SetSel(0, -1); }
    void ReplaceSel(const char* text) { SendMessage(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text)); }
    /// Whether the user changed the text since it was set, or since the flag was cleared.
    bool GetModify() const { return SendMessage(EM_GETMODIFY) != 0; }
    void SetModify(bool modified) { SendMessage(EM_SETMODIFY, modified); }
    /// What is shown in place of each character; 0 shows the text itself.
    void SetPasswordChar(char mask) { SendMessage(EM_SETPASSWORDCHAR, static_cast<BYTE>(mask)); }
    /// The most that the user can type; a text that is set may be longer.
    void SetLimitText(int count) { SendMessage(EM_LIMITTEXT, count); }
};

/// What list boxes and combo boxes have in common: the same operations, under different messages.
class FX_API CItemList : public CWnd {
public:
    /// Returns the item's position.
    int AddString(const char* text) { return Send(m_messages.addString, 0, text); }
    int InsertString(int position, const char* text) { return Send(m_messages.insertString, position, text); }
    void DeleteString(int position) { Send(m_messages.deleteString, position); }
    void ResetContent() { Send(m_messages.resetContent); }
    /// Replaces all the items.
    void SetItems(const CStringArray& items);

    int GetCount() const { return Send(m_messages.getCount); }
    /// Empty for a position that has no item.
    CString GetText(int position) const;
    CStringArray GetItems() const;

    int GetCurSel() const { return Send(m_messages.getCurSel); }
    /// A position that has no item clears the selection.
    void SetCurSel(int position) { Send(m_messages.setCurSel, position < GetCount() ? position : -1); }
    /// Empty without a selection.
    CString GetSelectedText() const { return GetText(GetCurSel()); }

    /// The first item that begins with the text, without regard to case.
    int FindString(const char* prefix) const { return Send(m_messages.findString, -1, prefix); }
    /// The first item that is the text, without regard to case.
    int FindStringExact(const char* text) const { return Send(m_messages.findStringExact, -1, text); }

protected:
    struct Messages {
        UINT addString, insertString, deleteString, resetContent, getCount, getTextLength, getText, getCurSel,
            setCurSel, findString, findStringExact;
    };

    explicit CItemList(const Messages& messages) : m_messages(messages) {}

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    int Send(UINT message, int position = 0, const char* text = nullptr) const {
        return static_cast<int>(SendMessage(message, position, reinterpret_cast<LPARAM>(text)));
    }

    Messages m_messages;
};

class FX_API CListBox : public CItemList {
    DECLARE_DYNAMIC(CListBox, CWnd)

    CListBox();

    // For a list with multiple selection.
    std::vector<int> GetSelItems() const;
    void SelectAll() { SendMessage(LB_SETSEL, TRUE, -1); }
};

class FX_API CComboBox : public CItemList {
    DECLARE_DYNAMIC(CComboBox, CWnd)

    CComboBox();

    /// Selects the whole text of an editable box.
    void SelectEditText() { SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(0, -1)); }
};
