// The common controls. Rows and columns count from 0, and -1 means none.
#pragma once

#include <fx/wnd.h>

#include <commctrl.h>

namespace fx {
struct DestroyImageList {
    void operator()(HIMAGELIST list) const { ImageList_Destroy(list); }
};
} // namespace fx

using CImageList = fx::UniqueHandle<HIMAGELIST, fx::DestroyImageList>;

/// A list view in report view.
class FX_API CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl, CWnd)

    struct Cell {
        int row;
        int column;
    };

    void AddExtendedStyle(DWORD style) { SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, style, style); }
    /// The image list stays the caller's.
    void SetSmallImageList(HIMAGELIST images);
    /// A left-aligned column.
    void InsertColumn(int column, const char* heading, int width);
    int GetColumnCount() const {
        return Header_GetItemCount(reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER)));
    }
    int GetColumnWidth(int column) const { return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, column)); }
    /// Also LVSCW_AUTOSIZE, the width of the widest cell.
    void SetColumnWidth(int column, int width) {
        SendMessage(LVM_SETCOLUMNWIDTH, column, MAKELPARAM(width, 0));
    }
    CString GetColumnHeading(int column) const;
    /// The width of a text in the list's font, without the margins of a cell or a heading.
    int GetStringWidth(const char* text) const {
        return static_cast<int>(SendMessage(LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(text)));
    }

    int GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }
    /// Returns the new row.
    int InsertItem(int row, const char* text, int image = I_IMAGENONE);
    int AppendItem(const char* text, int image = I_IMAGENONE) {
        return InsertItem(GetItemCount(), text, image);
    }
    void DeleteItem(int row) { SendMessage(LVM_DELETEITEM, row); }
    void DeleteAllItems() { SendMessage(LVM_DELETEALLITEMS); }

    /// The whole text, whatever its length.
    CString GetItemText(int row, int column = 0) const;
    void SetItemText(int row, int column, const char* text);
    int GetItemImage(int row, int column) const;
    void SetItem(int row, int column, const char* text, int image);
    /// The owner's value of a row, which moves with it when rows are inserted before it.
    LPARAM GetItemData(int row) const;
    void SetItemData(int row, LPARAM data);

    /// Row -1 is every row.
    void SetItemState(int row, UINT state, UINT mask);
    bool IsSelected(int row) const { return SendMessage(LVM_GETITEMSTATE, row, LVIS_SELECTED) != 0; }
    bool GetCheck(int row) const;
    void SetCheck(int row, bool checked);

    int GetSelectedCount() const { return static_cast<int>(SendMessage(LVM_GETSELECTEDCOUNT)); }
    /// The first row after `row` with the LVNI_ flags; -1 starts at the top.
    int GetNextItem(int row, UINT flags) const {
        return static_cast<int>(SendMessage(LVM_GETNEXTITEM, row, flags));
    }
    int GetFirstSelected() const { return GetNextItem(-1, LVNI_SELECTED); }
    std::vector<int> GetSelectedRows() const;
    int GetSelectionMark() const { return static_cast<int>(SendMessage(LVM_GETSELECTIONMARK)); }
    void SetSelectionMark(int row) { SendMessage(LVM_SETSELECTIONMARK, 0, row); }

    Cell SubItemHitTest(CPoint clientPoint) const;

    void EditLabel(int row) { SendMessage(LVM_EDITLABELA, row); }
    /// While a label is being edited: puts a text, all selected, into its edit box.
    void SetEditText(const char* text);

    /// Keeps the list from painting until the end of the scope, for many changes in a row.
    [[nodiscard]] auto SuspendRedraw() {
        SendMessage(WM_SETREDRAW, FALSE);
        return fx::ScopeExit([this] {
            SendMessage(WM_SETREDRAW, TRUE);
            Invalidate();
        });
    }
};

namespace fx {

/// Whether an LVN_ITEMCHANGED tells that its row has just become selected.
inline bool becameSelected(const NMLISTVIEW& change) {
    return (change.uChanged & LVIF_STATE) && (change.uNewState & ~change.uOldState & LVIS_SELECTED);
}

} // namespace fx

/// A trackbar. It tells its parent of each move with WM_HSCROLL.
class CSliderCtrl : public CWnd {
    DECLARE_DYNAMIC(CSliderCtrl, CWnd)

    void SetRange(short lowest, short highest) {
        SendMessage(TBM_SETRANGE, TRUE, MAKELPARAM(lowest, highest));
    }
    void SetTicFreq(int steps) { SendMessage(TBM_SETTICFREQ, steps); }
    void SetPageSize(int steps) { SendMessage(TBM_SETPAGESIZE, 0, steps); }
    int GetPos() const { return static_cast<int>(SendMessage(TBM_GETPOS)); }
    void SetPos(int position) { SendMessage(TBM_SETPOS, TRUE, position); }
};

class CProgressCtrl : public CWnd {
    DECLARE_DYNAMIC(CProgressCtrl, CWnd)

    void SetRange(int lowest, int highest) { SendMessage(PBM_SETRANGE32, lowest, highest); }
    void SetPos(int position) { SendMessage(PBM_SETPOS, position); }
};
