/*
 * Lists a drawing's summary information in a report with three columns. The drawing reports its
 * items one by one to a callback, which gets the list through the user pointer, turns the kind
 * into a name by table and adds a row. The next row number is a global shared with the dialog,
 * which must reset it before each enumeration.
 */
#include "controls/dialog_texts.h"
#include "controls/window_dpi.h"
#include "resources/drawing_info_ids.h"

#include <tqui/drawing_dialogs.h>

#include <fx/common_controls.h>
#include <fx/dialog.h>
#include <tqio/tqio.h>

namespace {

enum Column { kIdColumn, kNameColumn, kValueColumn };

/// By SummaryKind. They are the same in every language.
constexpr const char* kItemNames[] = {
    "HyperlinkBase",
    "Title",
    "Subject",
    "Author",
    "Comments",
    "Keywords",
    "LastSavedBy",
    "Database_file_name",
    "Approximate_number_of_objects",
    "Number_of_saves",
    "Maintenance_release_version",
    "Original_file_version",
    "Original_file_maintenance_version",
    "Last_saved_as_version",
    "Last_saved_as_maintenance_version",
    "Application_s_created_this_file_version",
    "Application_s_created_this_file_maintenance_version",
    "",
};
// Stops the build when the table and the kinds differ in number. The empty last name belongs to
// kSummaryUnnamed.
static_assert(std::size(kItemNames) == kSummaryUnnamed + 1);

/// Where the next row goes.
int g_summaryRow = 0;

void drawSummaryItemToRow(int kind, const char* value, void* user) {
    // Checked before the row number is used, so an unknown kind leaves no gap. With 18 names,
    // kinds 0 to 17 pass.
    if (kind < 0 || kind >= std::ssize(kItemNames))
        return;
    auto& list = *static_cast<CListCtrl*>(user);
    // The row's first cell, under "ID", stays empty.
    const int row = list.InsertItem(g_summaryRow++, "");
    list.SetItemText(row, kNameColumn, kItemNames[kind]);
    list.SetItemText(row, kValueColumn, value);
}

/// Lists the summary information of a drawing.
class CSummaryDlg : public CDialog {
    DECLARE_DYNAMIC(CSummaryDlg, CDialog)

    explicit CSummaryDlg(CDrawing* drawing, CWnd* parent = nullptr)
        : CDialog(IDD_SUMMARY, parent), m_drawing(drawing) {}

protected:
    void DoDataExchange(CDataExchange& exchange) override { DDX_Control(exchange, IDC_SUMMARY_LIST, m_list); }
    bool OnInitDialog() override;

private:
    CListCtrl m_list;
    CDrawing* m_drawing;
};

bool CSummaryDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const DpiScale scale = dpiScaleOf(m_list);
    insertColumn(m_list, kIdColumn, "ID", 50, scale);
    insertColumn(m_list, kNameColumn, "Name", 100, scale);
    insertColumn(m_list, kValueColumn, "Value", 100, scale);
    // The number survives the dialog, so a second one would otherwise start where the first
    // stopped.
    g_summaryRow = 0;
    m_drawing->enumSummaryInfo(drawSummaryItemToRow, &m_list);
    // Both need the finished rows, and the last column is fitted once the width of the one before
    // it is settled.
    widenToCells(m_list, kNameColumn);
    fitLastColumn(m_list);
    return true;
}

} // namespace

void showSummaryInfo(CDrawing* drawing) {
    if (drawing)
        CSummaryDlg(drawing).DoModal();
}
