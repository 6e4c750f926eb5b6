#pragma once

#include <fx/dialog.h>

/// Asks for the password of a drawing. Letters turn to upper case as they are typed.
class CPassWordDlg : public CDialog {
public:
    explicit CPassWordDlg(CWnd* parent = nullptr);

    CString m_message;
    CString m_password;
    CString m_heading;

protected:
    /// For a prompt whose template has further controls.
    CPassWordDlg(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

    void DoDataExchange(CDataExchange& exchange) override;
    bool OnInitDialog() override;
};
