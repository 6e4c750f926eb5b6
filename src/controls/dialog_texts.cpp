#include "controls/dialog_texts.h"

#include "controls/text_fitting.h"
#include "controls/window_dpi.h"
#include "imaging/text_drawing.h"

#include <algorithm>

namespace {

/// What a header leaves beside its text, at 96 DPI.
constexpr int kHeaderTextMargins = 12;

int headingWidth(const CListCtrl& list, const char* heading, DpiScale scale) {
    return list.GetStringWidth(heading) + scale(kHeaderTextMargins);
}

/// A header may clip its heading to the heading's extent (Wine's does), while the letters as drawn can reach
/// past it: the end of a long heading is lost, whatever room its column has. Blanks after the heading then
/// make room for them. Where drawing and measuring agree, the heading stays as it is.
CString headingShownWhole(const CListCtrl& list, const char* heading) {
    const CClientDC dc(list);
    const auto font = dc.Select(list.GetFont());
    CString shown = heading;
    const int missing = drawnTextWidth(dc, shown) - dc.GetTextExtent(shown).cx;
    const int blank = dc.GetTextExtent(" ").cx;
    if (missing > 0 && blank > 0)
        shown += std::string((missing + blank - 1) / blank, ' ');
    return shown;
}

} // namespace

void applyTexts(CWnd& dialog, std::span<const DialogText> texts) {
    for (const auto& [id, key, english] : texts)
        SetWindowTextA(id == kCaption ? dialog.GetSafeHwnd() : dialog.GetDlgItem(id),
                       ReadLanguageTextDLL(key, english));
    fitTexts(dialog.GetSafeHwnd());
}

void insertColumns(CListCtrl& list, std::span<const ListColumn> columns, int firstPosition) {
    const DpiScale scale = dpiScaleOf(list);
    for (int position = firstPosition; const auto& [key, english, width] : columns)
        insertColumn(list, position++, ReadLanguageTextDLL(key, english), width, scale);
}

void insertColumn(CListCtrl& list, int position, const char* heading, int width, DpiScale scale) {
    const CString shown = headingShownWhole(list, heading);
    list.InsertColumn(position, shown, std::max(scale(width), headingWidth(list, shown, scale)));
}

void widenToCells(CListCtrl& list, int column) {
    const int width = list.GetColumnWidth(column);
    list.SetColumnWidth(column, LVSCW_AUTOSIZE);
    list.SetColumnWidth(column, std::max(width, list.GetColumnWidth(column)));
}

void fitLastColumn(CListCtrl& list) {
    const int last = list.GetColumnCount() - 1;
    if (last < 0)
        return;
    int room = list.GetClientRect().Width();
    for (int column = 0; column < last; ++column)
        room -= list.GetColumnWidth(column);
    list.SetColumnWidth(last, LVSCW_AUTOSIZE);
    const int widestCell = list.GetColumnWidth(last);
    const int heading = headingWidth(list, list.GetColumnHeading(last), dpiScaleOf(list));
    list.SetColumnWidth(last, std::max({room, widestCell, heading}));
}

void setItems(CItemList& list, std::span<const LanguageText> items) {
    list.ResetContent();
    for (const LanguageText& item : items)
        list.AddString(item.lookUp());
}

void showMessage(const LanguageText& message) {
    AfxMessageBox(message.lookUp());
}

bool askYesNo(const LanguageText& question, UINT flags) {
    return AfxMessageBox(question.lookUp(), MB_YESNO | flags) == IDYES;
}

void showSaveFailure(const CString& path) {
    AfxMessageBox("Saving file failed: " + path);
}
