#include "dialogs/new_password_dlg.h"

#include "controls/dialog_texts.h"
#include "resources/file_dialogs_ids.h"

namespace {

constexpr DialogText kTexts[] = {
    {IDC_PASSWORD_AGAIN_LABEL, "PassWordDlgReInput", "Reinput password"},
    {IDC_PASSWORD_SHOW, "PassWordDlgShowPassword", "Show password"},
};

constexpr LanguageText kPasswordsDiffer{"InputPasswordError",
                                        "The two password inputed are not same, please reinput!"};

} // namespace

CNewPasswordDlg::CNewPasswordDlg(CWnd* parent) : CPassWordDlg(IDD_NEW_PASSWORD, parent) {}

const fx::MessageMap& CNewPasswordDlg::GetMessageMap() const {
    static const fx::MessageMap map{
        CPassWordDlg::GetMessageMap(),
        {
            fx::onCommand<&CNewPasswordDlg::OnShowPassword>(IDC_PASSWORD_SHOW),
        },
    };
    return map;
}

void CNewPasswordDlg::DoDataExchange(CDataExchange& exchange) {
    CPassWordDlg::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_PASSWORD, m_passwordEdit);
    DDX_Text(exchange, IDC_PASSWORD_AGAIN, m_passwordAgain);
    DDX_Check(exchange, IDC_PASSWORD_SHOW, m_showPassword);
}

bool CNewPasswordDlg::OnInitDialog() {
    CPassWordDlg::OnInitDialog();
    applyTexts(*this, kTexts);
    return true;
}

void CNewPasswordDlg::OnShowPassword() {
    UpdateData();
    ShowDlgItems({IDC_PASSWORD_AGAIN_LABEL, IDC_PASSWORD_AGAIN}, !m_showPassword);
    m_passwordEdit.SetPasswordChar(m_showPassword ? '\0' : '*');
    m_passwordEdit.RedrawWindow();
}

void CNewPasswordDlg::OnOK() {
    UpdateData();
    if (m_showPassword || m_password == m_passwordAgain)
        EndDialog(IDOK);
    else
        showMessage(kPasswordsDiffer);
}
