#include "printing/reset_paper_size_dlg.h"

#include "controls/dialog_texts.h"
#include "printing/page_size_dlg.h"
#include "printing/paper_size_store.h"
#include "resources/paper_sizes_ids.h"
#include "util/number_text.h"

namespace {

constexpr DialogText kTexts[] = {
    {kCaption, "MainMenuPageSize", "Custom Additional Paper Sizes..."},
    {IDC_PAPER_DELETE, "WM_REMOVE", "Delete selected"},
    {IDC_PAPER_CLEAR, "WM_CLEAR", "Clear All"},
    {IDOK, "WM_OK", "Ok"},
    {IDCANCEL, "WM_CANCEL", "Cancel"},
};

/// These open a dialog, and get an ellipsis.
constexpr DialogText kOpeningButtons[] = {
    {IDC_PAPER_NEW, "WM_ADD", "New"},
    {IDC_PAPER_MODIFY, "WM_MOD", "Modify"},
};

enum Column { kTitle, kWidth, kHeight, kUnit };

constexpr ListColumn kColumns[] = {
    {"PAPER_Title", "Title", 165},
    {"PAPER_Width", "Width", 80},
    {"PAPER_Height", "Height", 80},
    {"PAPER_Unit", "Unit", 80},
};

constexpr LanguageText kNewCaption{"PAGESIZE_NEW", "Create a new custom page"};
constexpr LanguageText kModifyCaption{"PAGESIZE_EDIT", "Modifies paper type"};
constexpr LanguageText kAskDelete{"WM_IFDEL", "Are you sure to delete the item ?"};
constexpr LanguageText kAskClear{"WM_IFDELALL", "Are you sure to clear all items ?"};

} // namespace

bool showResetPageDlg() {
    return CResetPaperSizeDlg().DoModal() == IDOK;
}

CResetPaperSizeDlg::CResetPaperSizeDlg(CWnd* parent) : CDialog(IDD_PAPER_SIZES, parent) {}

const fx::MessageMap& CResetPaperSizeDlg::GetMessageMap() const {
    static const fx::MessageMap map{
        CDialog::GetMessageMap(),
        {
            fx::onCommand<&CResetPaperSizeDlg::OnNew>(IDC_PAPER_NEW),
            fx::onCommand<&CResetPaperSizeDlg::OnModify>(IDC_PAPER_MODIFY),
            fx::onCommand<&CResetPaperSizeDlg::OnDeleteSelected>(IDC_PAPER_DELETE),
            fx::onCommand<&CResetPaperSizeDlg::OnClearAll>(IDC_PAPER_CLEAR),
            fx::onCommand<&CResetPaperSizeDlg::OnOkButton>(IDOK),
            fx::onNotify<&CResetPaperSizeDlg::OnListItemChanged>(LVN_ITEMCHANGED, IDC_PAPER_LIST),
            fx::onNotify<&CResetPaperSizeDlg::OnListDblClk>(NM_DBLCLK, IDC_PAPER_LIST),
        },
    };
    return map;
}

void CResetPaperSizeDlg::DoDataExchange(CDataExchange& exchange) {
    DDX_Control(exchange, IDC_PAPER_LIST, m_list);
}

bool CResetPaperSizeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_list.AddExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_INFOTIP);
    insertColumns(m_list, kColumns);
    applyTexts(*this, kTexts);
    for (const auto& [id, key, english] : kOpeningButtons)
        SetDlgItemText(id, CString(ReadLanguageTextDLL(key, english)) + "...");

    g_paperSizeStore.getCustomSizes(m_papers);
    fillList();
    updateButtons();
    return true;
}

void CResetPaperSizeDlg::OnNew() {
    if (CustomPaper paper; edit(paper, kNewCaption.lookUp()))
        appendRow(m_papers.addTailOrThrow() = paper);
}

void CResetPaperSizeDlg::OnModify() {
    const int row = m_list.GetFirstSelected();
    if (CustomPaper* paper = m_papers.getAt(row); paper && edit(*paper, kModifyCaption.lookUp()))
        showRow(row, *paper);
}

void CResetPaperSizeDlg::OnDeleteSelected() {
    if (const int row = m_list.GetFirstSelected(); row >= 0 && askYesNo(kAskDelete)) {
        m_list.DeleteItem(row);
        m_papers.removeAt(row);
    }
    updateButtons();
}

void CResetPaperSizeDlg::OnClearAll() {
    if (askYesNo(kAskClear)) {
        m_papers.removeAll();
        m_list.DeleteAllItems();
    }
}

void CResetPaperSizeDlg::OnListItemChanged() {
    updateButtons();
}

void CResetPaperSizeDlg::OnListDblClk() {
    OnModify();
}

void CResetPaperSizeDlg::OnOkButton() {
    if (!g_paperSizeStore.saveEditedSizes(m_papers)) {
        g_paperSizeStore.setCustomSizes(m_papers);
        showSaveFailure(PaperSizeStore::customSizesPath());
    }
    OnOK();
}

void CResetPaperSizeDlg::fillList() {
    m_list.DeleteAllItems();
    for (const CustomPaper& paper : m_papers)
        appendRow(paper);
}

void CResetPaperSizeDlg::updateButtons() {
    EnableDlgItems({IDC_PAPER_MODIFY, IDC_PAPER_DELETE}, m_list.GetSelectedCount() > 0);
    EnableDlgItems({IDC_PAPER_CLEAR}, m_list.GetItemCount() > 0);
}

void CResetPaperSizeDlg::appendRow(const CustomPaper& paper) {
    showRow(m_list.AppendItem(""), paper);
}

void CResetPaperSizeDlg::showRow(int row, const CustomPaper& paper) {
    m_list.SetItemText(row, kTitle, paper.getName());
    m_list.SetItemText(row, kWidth, formatLocaleDouble(paper.getWidth(), 2, '.'));
    m_list.SetItemText(row, kHeight, formatLocaleDouble(paper.getHeight(), 2, '.'));
    m_list.SetItemText(row, kUnit, paper.getUnit() == TqUI::kPaperInch ? "Inch" : "MM");
}

bool CResetPaperSizeDlg::edit(CustomPaper& paper, const char* caption) {
    CPageSizeDlg dialog(this, caption);
    dialog.m_title = paper.getName();
    dialog.m_width = paper.getWidth();
    dialog.m_height = paper.getHeight();
    dialog.m_unit = paper.getUnit();
    if (dialog.DoModal() != IDOK)
        return false;
    paper = {dialog.m_title, dialog.m_width, dialog.m_height, dialog.m_unit};
    return true;
}
