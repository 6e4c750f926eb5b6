#pragma once

#include "conversion/pdf_info.h"

#include <fx/dialog.h>
#include <fx/gdi.h>

/// Edits a copy of the PDF settings.
class CPdfInfoDlg : public CDialog {
    DECLARE_DYNAMIC(CPdfInfoDlg, CDialog)

    explicit CPdfInfoDlg(const TqUI::IPdfInfo& info, CWnd* parent = nullptr);

    /// The copy; after OK, as the user left it.
    const TqUI::IPdfInfo& info() const { return m_info; }

protected:
    const fx::MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void showPicture(int control, UINT bitmap, int checkBox);
    void enableSecurityOptions();

    CPdfInfo m_info;
    CString m_title;
    CString m_author;
    CString m_subject;
    CString m_keywords;
    CString m_producer;
    CString m_password;
    bool m_encrypt;
    bool m_noCopy;
    bool m_noPrint;
    bool m_noEdit;
    std::vector<CBitmap> m_pictures;
};
