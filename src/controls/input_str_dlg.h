#pragma once

#include <fx/dialog.h>

/// Asks for one line of text.
class CInputStrDlg : public CDialog {
public:
    explicit CInputStrDlg(CWnd* parent = nullptr);

    CString m_text;
    CString m_label;
    CString m_caption;

protected:
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnInitDialog() override;
};

/// Offers `text` for editing. On OK stores what was entered, even nothing, and returns 1; otherwise 2.
int showInputStringDialog(const CString& caption, const CString& label, CString& text);
