#include <fx/common_controls.h>

namespace {

constexpr UINT kUnchecked = INDEXTOSTATEIMAGEMASK(1);
constexpr UINT kChecked = INDEXTOSTATEIMAGEMASK(2);

template <class Record>
int send(const CWnd& list, UINT message, int index, Record&& record) {
    return static_cast<int>(list.SendMessage(message, index, reinterpret_cast<LPARAM>(&record)));
}

LVITEMA describeCell(UINT mask, int row, int column, const char* text = nullptr, int image = 0) {
    LVITEMA item{};
    item.mask = mask;
    item.iItem = row;
    item.iSubItem = column;
    item.pszText = const_cast<char*>(text);
    item.iImage = image;
    return item;
}

} // namespace

void CListCtrl::SetSmallImageList(HIMAGELIST images) {
    ModifyStyle(0, LVS_SHAREIMAGELISTS);
    SendMessage(LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images));
}

void CListCtrl::InsertColumn(int column, const char* heading, int width) {
    LVCOLUMNA description{};
    description.mask = LVCF_FMT | LVCF_TEXT | LVCF_WIDTH;
    description.fmt = LVCFMT_LEFT;
    description.cx = width;
    description.pszText = const_cast<char*>(heading);
    send(*this, LVM_INSERTCOLUMNA, column, description);
}

CString CListCtrl::GetColumnHeading(int column) const {
    char heading[256] = "";
    LVCOLUMNA description{};
    description.mask = LVCF_TEXT;
    description.pszText = heading;
    description.cchTextMax = sizeof heading;
    send(*this, LVM_GETCOLUMNA, column, description);
    return heading;
}

int CListCtrl::InsertItem(int row, const char* text, int image) {
    return send(*this, LVM_INSERTITEMA, 0, describeCell(LVIF_TEXT | LVIF_IMAGE, row, 0, text, image));
}

CString CListCtrl::GetItemText(int row, int column) const {
    // The control does not tell a text's length, so the buffer grows until the text leaves room in it.
    for (std::vector<char> buffer(128);; buffer.resize(buffer.size() * 4)) {
        LVITEMA item = describeCell(LVIF_TEXT, row, column, buffer.data());
        item.cchTextMax = static_cast<int>(buffer.size()) - 1;
        if (send(*this, LVM_GETITEMTEXTA, row, item) < item.cchTextMax - 2)
            return item.pszText;
    }
}

void CListCtrl::SetItemText(int row, int column, const char* text) {
    send(*this, LVM_SETITEMA, 0, describeCell(LVIF_TEXT, row, column, text));
}

int CListCtrl::GetItemImage(int row, int column) const {
    LVITEMA item = describeCell(LVIF_IMAGE, row, column, nullptr, I_IMAGENONE);
    send(*this, LVM_GETITEMA, 0, item);
    return item.iImage;
}

void CListCtrl::SetItem(int row, int column, const char* text, int image) {
    send(*this, LVM_SETITEMA, 0, describeCell(LVIF_TEXT | LVIF_IMAGE, row, column, text, image));
}

LPARAM CListCtrl::GetItemData(int row) const {
    LVITEMA item = describeCell(LVIF_PARAM, row, 0);
    send(*this, LVM_GETITEMA, 0, item);
    return item.lParam;
}

void CListCtrl::SetItemData(int row, LPARAM data) {
    LVITEMA item = describeCell(LVIF_PARAM, row, 0);
    item.lParam = data;
    send(*this, LVM_SETITEMA, 0, item);
}

void CListCtrl::SetItemState(int row, UINT state, UINT mask) {
    LVITEMA item{};
    item.state = state;
    item.stateMask = mask;
    send(*this, LVM_SETITEMSTATE, row, item);
}

bool CListCtrl::GetCheck(int row) const {
    return SendMessage(LVM_GETITEMSTATE, row, LVIS_STATEIMAGEMASK) == kChecked;
}

void CListCtrl::SetCheck(int row, bool checked) {
    SetItemState(row, checked ? kChecked : kUnchecked, LVIS_STATEIMAGEMASK);
}

std::vector<int> CListCtrl::GetSelectedRows() const {
    std::vector<int> rows;
    for (int row = GetFirstSelected(); row >= 0; row = GetNextItem(row, LVNI_SELECTED))
        rows.push_back(row);
    return rows;
}

CListCtrl::Cell CListCtrl::SubItemHitTest(CPoint clientPoint) const {
    LVHITTESTINFO hit{};
    hit.pt = clientPoint;
    const int row = send(*this, LVM_SUBITEMHITTEST, 0, hit);
    return row >= 0 && row < GetItemCount() ? Cell{row, hit.iSubItem} : Cell{-1, -1};
}

void CListCtrl::SetEditText(const char* text) {
    const auto edit = reinterpret_cast<HWND>(SendMessage(LVM_GETEDITCONTROL));
    ::SetWindowTextA(edit, text);
    ::SendMessageA(edit, EM_SETSEL, 0, -1);
}
