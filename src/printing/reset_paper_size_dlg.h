#pragma once

#include "printing/custom_paper.h"

#include <fx/common_controls.h>
#include <fx/dialog.h>

/// Edits a copy of the custom paper sizes, which OK puts into the store and its file.
class CResetPaperSizeDlg : public CDialog {
    DECLARE_DYNAMIC(CResetPaperSizeDlg, CDialog)

    explicit CResetPaperSizeDlg(CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange& exchange) override;
    const fx::MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;

private:
    void OnNew();
    void OnModify();
    void OnDeleteSelected();
    void OnClearAll();
    void OnListItemChanged();
    void OnListDblClk();
    void OnOkButton();

    void fillList();
    void updateButtons();
    void appendRow(const CustomPaper& paper);
    void showRow(int row, const CustomPaper& paper);
    /// False, with the paper as it was, when the user cancels.
    bool edit(CustomPaper& paper, const char* caption);

    /// One for each row, in the same order.
    CustomPaperList m_papers;
    CListCtrl m_list;
};
