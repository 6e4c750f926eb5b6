#include "dialogs/load_linetype_dlg.h"

#include "controls/dialog_texts.h"
#include "dialogs/linetype_headers.h"
#include "resources/layer_manager_ids.h"
#include "util/file_text.h"

#include <fx/common_dialogs.h>
#include <tqio/tqio.h>

namespace {

constexpr int kDescriptionColumn = 1;

constexpr ListColumn kColumns[] = {
    {"LtypeLoadListViewLtype", "Linetype", 150},
    {"LtypeLoadListViewDesciption", "Desciption", 265},
};

constexpr DialogText kTexts[] = {
    {kCaption, "LtypeLoadDlgCaption", "Load or reload linetypes"},
    kOkText,
    kCancelText,
    {IDC_LOAD_LINETYPE_FILE, "LtypeLoadFile", "&File..."},
    {IDC_LOAD_LINETYPE_LIST_LABEL, "LtypeLoadAvailableLtype", "Available linetypes"},
    {IDC_LOAD_LINETYPE_SELECT_ALL, "LtypeLoadSelAll", "Select &All"},
};

} // namespace

CLoadLinetypeDlg::CLoadLinetypeDlg(CWnd* parent) : CDialog(IDD_LOAD_LINETYPE, parent) {}

const fx::MessageMap& CLoadLinetypeDlg::GetMessageMap() const {
    static const fx::MessageMap map{
        CDialog::GetMessageMap(),
        {
            fx::onCommand<&CLoadLinetypeDlg::OnFile>(IDC_LOAD_LINETYPE_FILE),
            fx::onNotify<&CLoadLinetypeDlg::OnItemChanged>(LVN_ITEMCHANGED, IDC_LOAD_LINETYPE_LIST),
            fx::onCommand<&CLoadLinetypeDlg::OnSelectAll>(IDC_LOAD_LINETYPE_SELECT_ALL),
        },
    };
    return map;
}

void CLoadLinetypeDlg::DoDataExchange(CDataExchange& exchange) {
    DDX_Control(exchange, IDC_LOAD_LINETYPE_PATH, m_fileEdit);
    DDX_Control(exchange, IDC_LOAD_LINETYPE_LIST, m_list);
}

bool CLoadLinetypeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    insertColumns(m_list, kColumns);
    applyTexts(*this, kTexts);
    return true;
}

void CLoadLinetypeDlg::OnOK() {
    for (const int row : m_list.GetSelectedRows())
        m_drawing->loadLinetype(m_filePath, m_list.GetItemText(row));
    CDialog::OnOK();
}

void CLoadLinetypeDlg::parseLinFile(const CString& path) {
    const std::optional<CStringArray> lines = readTextLines(path);
    if (!lines)
        return;
    m_filePath = path;
    const auto suspended = m_list.SuspendRedraw();
    m_list.DeleteAllItems();
    for (const auto& [name, description] : parseLinetypeHeaders(*lines))
        m_list.SetItemText(m_list.AppendItem(name), kDescriptionColumn, description);
}

void CLoadLinetypeDlg::OnFile() {
    const CString kind = ReadLanguageTextDLL("LtypeLoadLinetypeText", "Linetype file(*.lin)");
    CFileDialog dialog(CFileDialog::Mode::open, nullptr, m_fileEdit.GetWindowText(),
                       OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kind + "|*.lin||");
    if (dialog.DoModal() != IDOK)
        return;
    m_fileEdit.SetWindowText(dialog.GetPathName());
    parseLinFile(dialog.GetPathName());
}

void CLoadLinetypeDlg::OnItemChanged() {
    EnableDlgItems({IDOK}, m_list.GetSelectedCount() > 0);
}

void CLoadLinetypeDlg::OnSelectAll() {
    m_list.SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
}
