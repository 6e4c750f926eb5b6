#pragma once

#include "dialogs/replace_font_controls.h"

#include <fx/dialog.h>

/// Edits the search paths and the replacement fonts, and itself applies and saves them.
class CShxDirDlg : public CDialog {
    DECLARE_DYNAMIC(CShxDirDlg, CDialog)

    /// The notify window, which may be null, gets WM_SEARCH_PATHS_CHANGED.
    CShxDirDlg(CWnd* parent, CWnd* notifyWindow);

protected:
    const fx::MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnAdd();
    void OnDelete();
    void OnPurge();
    void OnSelChangeList();
    void OnApply();

    void updateButtons();
    void fillFontLists();
    void updateFontControls();
    void applySettings();

    CListBox m_folders;
    CWnd* m_notifyWindow;
    CReplaceFontControls m_fonts;
};
