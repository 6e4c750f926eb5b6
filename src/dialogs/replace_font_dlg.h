#pragma once

#include "dialogs/replace_font_controls.h"

#include <fx/dialog.h>

/// Asks which SHX file stands in for one missing font, or whether the replacement fonts stand in for all. OK
/// saves those fonts; switching them on is left to the caller.
class CReplaceFontDlg : public CDialog {
    DECLARE_DYNAMIC(CReplaceFontDlg, CDialog)

    explicit CReplaceFontDlg(CWnd* parent = nullptr);

    // After OK, at least one of the two is set.
    bool replacesAll() const { return m_fonts.m_replaceAll; }
    const CString& getChosenFile() const { return m_chosenFile; }

    CString m_missingFont;
    // What the three lists start on.
    CString m_smallFont;
    CString m_bigFont;
    CString m_trueTypeFont;

protected:
    const fx::MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnBrowse();
    void OnSelChangeFiles();
    void enableControls();

    CListBox m_fileList;
    /// The full path of each item of the list.
    CStringArray m_files;
    CString m_chosenFile;
    CReplaceFontControls m_fonts;
};
