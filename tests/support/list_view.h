// What a list view shows of its columns.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <vector>

inline bool scrollsSideways(HWND list) {
    return (GetWindowLongA(list, GWL_STYLE) & WS_HSCROLL) != 0;
}

/// The widths of the columns, from the left.
inline std::vector<int> columnWidths(HWND list) {
    std::vector<int> widths;
    const auto header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
    for (int column = 0; column < Header_GetItemCount(header); ++column)
        widths.push_back(static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, column, 0)));
    return widths;
}

/// Whether a text fits a column, between the cell's margins.
inline bool fitsColumn(HWND list, const char* text, int column) {
    const int textWidth =
        static_cast<int>(SendMessageA(list, LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(text)));
    return textWidth + 2 * GetSystemMetrics(SM_CXEDGE) < columnWidths(list).at(column);
}
