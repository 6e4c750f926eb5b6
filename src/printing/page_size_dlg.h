#pragma once

#include <fx/controls.h>
#include <fx/dialog.h>

/// Edits one custom paper size. Set the members before DoModal and read them after IDOK.
class CPageSizeDlg : public CDialog {
    DECLARE_DYNAMIC(CPageSizeDlg, CDialog)

    /// An empty caption keeps the template's.
    CPageSizeDlg(CWnd* parent, CString caption);

    CString m_title;
    double m_width = 0.0;
    double m_height = 0.0;
    /// A TqUI::PaperUnit. Any other value selects no unit, and becomes -1 unless the user chooses one.
    int m_unit = 0;

protected:
    void DoDataExchange(CDataExchange& exchange) override;
    const fx::MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;

private:
    void OnOkButton();

    CString m_caption;
    CComboBox m_unitList;
};
