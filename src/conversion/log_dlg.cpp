#include "conversion/log_dlg.h"

#include "conversion/log_files.h"
#include "resources/conversion_ids.h"
#include "util/whole_file.h"

#include <tqui/conversion_log.h>

namespace {

constexpr char kNoLog[] = "None";

} // namespace

CLogDlg::CLogDlg(const CString& subfolder, CWnd* parent)
    : CDialog(IDD_LOG, parent), m_folder(logFolderOf(subfolder)) {}

const fx::MessageMap& CLogDlg::GetMessageMap() const {
    static const fx::MessageMap map{
        CDialog::GetMessageMap(),
        {
            fx::onControl<&CLogDlg::OnSelectLog>(LBN_SELCHANGE, IDC_LOG_LIST),
            fx::onCommand<&CLogDlg::OnOpenFolder>(IDC_LOG_OPEN_FOLDER),
        },
    };
    return map;
}

void CLogDlg::DoDataExchange(CDataExchange& exchange) {
    DDX_Control(exchange, IDC_LOG_LIST, m_logs);
    DDX_Control(exchange, IDC_LOG_TEXT, m_text);
    DDX_Control(exchange, IDC_LOG_FILE_NAME, m_fileName);
    DDX_Control(exchange, IDC_LOG_AUTO_SAVE, m_autoSave);
    DDX_Control(exchange, IDC_LOG_FOLDER, m_folderLabel);
}

bool CLogDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_autoSave.SetCheck(isAutoSaveLogOn());
    if (m_folder)
        for (const auto& [displayName, fileName] : listLogs(*m_folder)) {
            m_logs.AddString(displayName);
            m_fileNames.push_back(fileName);
        }
    m_fileName.SetWindowText(kNoLog);
    m_folderLabel.SetWindowText("Position:\n         " + m_folder.value_or(""));
    return true;
}

void CLogDlg::OnOK() {
    setAutoSaveLog(m_autoSave.GetCheck());
    EndDialog(IDOK);
}

void CLogDlg::OnSelectLog() {
    const int row = m_logs.GetCurSel();
    if (!m_folder || row < 0 || row >= std::ssize(m_fileNames))
        return;
    const CString& fileName = m_fileNames[row];
    const auto contents = readWholeFile(*m_folder + '\\' + fileName);
    m_fileName.SetWindowText(contents ? fileName : CString(kNoLog));
    m_text.SetWindowText(contents ? CString(textOf(*contents)) : CString());
}

void CLogDlg::OnOpenFolder() {
    if (m_folder)
        openLogFolder(*m_folder, *this);
}

void showLog(const char* subfolder) {
    CLogDlg(subfolder).DoModal();
}
