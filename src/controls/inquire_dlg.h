#pragma once

#include "resources/prompts_ids.h"

#include <fx/dialog.h>

/// Asks a question that may come up for several items in a row. DoModal returns an Answer.
class CInquireDlg : public CDialog {
public:
    enum Answer {
        kYes = IDC_INQUIRE_YES,
        kYesToAll = IDC_INQUIRE_YES_TO_ALL,
        kNo = IDC_INQUIRE_NO,
        kNoToAll = IDC_INQUIRE_NO_TO_ALL,
        kCancel = IDCANCEL,
    };

    explicit CInquireDlg(CWnd* parent = nullptr);

    CString m_caption;
    CString m_question;

protected:
    void DoDataExchange(CDataExchange& exchange) override;
    const fx::MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;

private:
    void OnAnswer(UINT id);
};
