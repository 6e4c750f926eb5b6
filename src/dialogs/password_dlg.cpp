#include "dialogs/password_dlg.h"

#include "controls/dialog_texts.h"
#include "resources/file_dialogs_ids.h"

namespace {

constexpr DialogText kTexts[] = {{kCaption, "PWDlgTitle", "PassWord"}, kOkText, kCancelText};

} // namespace

CPassWordDlg::CPassWordDlg(CWnd* parent) : CPassWordDlg(IDD_PASSWORD, parent) {}

void CPassWordDlg::DoDataExchange(CDataExchange& exchange) {
    DDX_Text(exchange, IDC_PASSWORD_MESSAGE, m_message);
    DDX_Text(exchange, IDC_PASSWORD, m_password);
    DDX_Text(exchange, IDC_PASSWORD_HEADING, m_heading);
}

bool CPassWordDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    applyTexts(*this, kTexts);
    return true;
}
