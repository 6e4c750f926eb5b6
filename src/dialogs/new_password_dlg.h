#pragma once

#include "dialogs/password_dlg.h"

#include <fx/controls.h>

/// Asks for a new password, in any case: twice, or once when the user has it shown.
class CNewPasswordDlg : public CPassWordDlg {
public:
    explicit CNewPasswordDlg(CWnd* parent = nullptr);

protected:
    const fx::MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnShowPassword();

    CEdit m_passwordEdit;
    CString m_passwordAgain;
    bool m_showPassword = false;
};
