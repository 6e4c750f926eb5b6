/*
 * Runs one dialog for both directions, with m_mode choosing its texts, file dialog and rule for
 * OK. Names enter the list through offer, which selects them all and updates the OK button. An
 * export lists the caller's names from the start; browsing in an import replaces them with those
 * of the chosen file. OnOK leaves the chosen names in m_chosenNames for the caller.
 */
#include "printing/pen_sets_im_export_dlg.h"

#include "controls/dialog_texts.h"
#include "printing/pen_set_file.h"
#include "printing/plot_style_table.h"
#include "resources/pens_ids.h"

#include <fx/common_dialogs.h>

namespace {

constexpr DialogText kTexts[] = {
    {IDC_PEN_FILE_SELECT_ALL, "PenSetsSelectAll", "Select &All"},
    kOkText,
    kCancelText,
};
constexpr DialogText kExportTexts[] = {
    {kCaption, "ExportPenSetsTitle", "Export pen sets"},
    {IDC_PEN_FILE_SETS_LABEL, "ExportPenSetsPrompt", "Please select pen sets to export"},
    {IDC_PEN_FILE_PATH_LABEL, "ExportPenSetsSelFilePrompt", "Please select export file"},
};
constexpr DialogText kImportTexts[] = {
    {kCaption, "ImportPenSetsTitle", "Import pen sets"},
    {IDC_PEN_FILE_SETS_LABEL, "ImportPenSetsPrompt", "Please select pen sets to import"},
    {IDC_PEN_FILE_PATH_LABEL, "ImportPenSetsSelFilePrompt", "Please select import file"},
};

constexpr LanguageText kTableFiles{"ExportPenSetsACADCTBFileName", "AutoCAD Pen Sets(*.ctb)"};
constexpr LanguageText kPenSetFiles{"ExportPenSetsFileName", "Quillmark Pen Sets(*.qps)"};
constexpr LanguageText kAllFiles{"ExportPenSetsAllFileName", "All files(*.*)"};

// Pairs of label and pattern, each part ended by a bar, with a second bar to end the list. The
// import puts its table pair in front, so the ending stays here.
CString exportFilter() {
    return CString(kPenSetFiles.lookUp()) + "|*.qps|" + kAllFiles.lookUp() + "|*.ctb;*.qps||";
}

CFileDialog exportFileDialog() {
    return {CFileDialog::Mode::save, "*.qps", nullptr,
            OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_NOREADONLYRETURN | OFN_ENABLESIZING, exportFilter()};
}

CFileDialog importFileDialog() {
    return {CFileDialog::Mode::open, nullptr, nullptr,
            OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_ENABLESIZING,
            CString(kTableFiles.lookUp()) + "|*.ctb|" + exportFilter()};
}

} // namespace

CPenSetsImExportDlg::CPenSetsImExportDlg(Mode mode, CWnd* parent)
    : CDialog(IDD_PEN_FILE, parent), m_mode(mode) {}

const fx::MessageMap& CPenSetsImExportDlg::GetMessageMap() const {
    static const fx::MessageMap map{
        CDialog::GetMessageMap(),
        {
            fx::onCommand<&CPenSetsImExportDlg::selectAll>(IDC_PEN_FILE_SELECT_ALL),
            fx::onControl<&CPenSetsImExportDlg::updateOk>(LBN_SELCHANGE, IDC_PEN_FILE_SETS),
            fx::onCommand<&CPenSetsImExportDlg::OnBrowse>(IDC_PEN_FILE_BROWSE),
        },
    };
    return map;
}

void CPenSetsImExportDlg::DoDataExchange(CDataExchange& exchange) {
    DDX_Control(exchange, IDC_PEN_FILE_SETS, m_list);
    DDX_Text(exchange, IDC_PEN_FILE_PATH, m_path);
}

// The base call comes first because it attaches m_list through DoDataExchange, and offer needs the
// list.
bool CPenSetsImExportDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    applyTexts(*this, kTexts);
    applyTexts(*this, isExport() ? kExportTexts : kImportTexts);
    offer(m_offeredNames);
    return true;
}

// The names are copied out while the list box still exists, as the caller reads them after the
// dialog has closed.
void CPenSetsImExportDlg::OnOK() {
    m_chosenNames.clear();
    for (const int position : m_list.GetSelItems())
        m_chosenNames.push_back(m_list.GetText(position));
    CDialog::OnOK();
}

void CPenSetsImExportDlg::OnBrowse() {
    CFileDialog dialog = isExport() ? exportFileDialog() : importFileDialog();
    if (dialog.DoModal() != IDOK)
        return;
    m_path = dialog.GetPathName();
    // Passes m_path to the edit field; without it the field would go on showing the old path.
    UpdateData(false);
    if (isExport())
        updateOk();
    else
        offerSetsOfFile();
}

// A plot-style table offers a single set, named by penSetNameOfTable. A file without the pen-set
// header yields no names, which empties the list and disables OK. One that does not open leaves
// the list as it was.
void CPenSetsImExportDlg::offerSetsOfFile() {
    if (isPlotStyleTable(m_path))
        return offer({penSetNameOfTable(m_path)});
    if (CFile file; file.Open(m_path, CFile::modeRead | CFile::shareDenyWrite)) {
        const CWaitCursor wait;
        offer(readPenSetNames(file));
    }
}

void CPenSetsImExportDlg::offer(const CStringArray& names) {
    m_list.SetItems(names);
    selectAll();
}

// Windows sends LBN_SELCHANGE for the user's clicks and not for a selection made by code, so OK is
// updated here by hand.
void CPenSetsImExportDlg::selectAll() {
    m_list.SelectAll();
    updateOk();
}

// Both modes need at least one selected set; an export also needs a path. An export that opens
// with three sets selected therefore keeps OK disabled until a file is chosen.
void CPenSetsImExportDlg::updateOk() {
    EnableDlgItems({IDOK}, !m_list.GetSelItems().empty() && !(isExport() && m_path.IsEmpty()));
}
