#include <fx/controls.h>

void CButton::DrawItem(const DRAWITEMSTRUCT&) {}

bool CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message != WM_DRAWITEM)
        return CWnd::OnChildNotify(message, wParam, lParam, result);
    DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    result = TRUE;
    return true;
}

void CItemList::SetItems(const CStringArray& items) {
    ResetContent();
    for (const CString& item : items)
        AddString(item);
}

CString CItemList::GetText(int position) const {
    const int length = position < 0 ? -1 : Send(m_messages.getTextLength, position);
    if (length <= 0)
        return {};
    std::vector<char> text(length + 1);
    Send(m_messages.getText, position, text.data());
    return text.data();
}

CStringArray CItemList::GetItems() const {
    CStringArray items;
    for (int position = 0, count = GetCount(); position < count; ++position)
        items.push_back(GetText(position));
    return items;
}

LRESULT CItemList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != m_messages.getText)
        return CWnd::WindowProc(message, wParam, lParam);

    // Some systems convert an item to 8 bits in a buffer of 512 characters, which a longer item overruns.
    const LRESULT length = CallOriginalWide(m_messages.getTextLength, wParam, 0);
    if (length < 0)
        return length;
    CStringW wide(length, L'\0');
    CallOriginalWide(message, wParam, reinterpret_cast<LPARAM>(wide.data()));
    const CString text = fx::toAnsi(wide.c_str());
    fx::copyText(reinterpret_cast<char*>(lParam), text.GetLength() + 1, text);
    return text.GetLength();
}

CListBox::CListBox()
    : CItemList({LB_ADDSTRING, LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT, LB_GETCOUNT, LB_GETTEXTLEN,
                 LB_GETTEXT, LB_GETCURSEL, LB_SETCURSEL, LB_FINDSTRING, LB_FINDSTRINGEXACT}) {}

std::vector<int> CListBox::GetSelItems() const {
    std::vector<int> positions(std::max<LRESULT>(SendMessage(LB_GETSELCOUNT), 0));
    if (!positions.empty())
        SendMessage(LB_GETSELITEMS, positions.size(), reinterpret_cast<LPARAM>(positions.data()));
    return positions;
}

CComboBox::CComboBox()
    : CItemList({CB_ADDSTRING, CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT, CB_GETCOUNT,
                 CB_GETLBTEXTLEN, CB_GETLBTEXT, CB_GETCURSEL, CB_SETCURSEL, CB_FINDSTRING,
                 CB_FINDSTRINGEXACT}) {}
