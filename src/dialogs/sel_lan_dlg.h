#pragma once

#include <fx/controls.h>
#include <fx/dialog.h>

/// Offers the ".lan" files of a folder, each under the text of its first line. OK remembers the chosen one in
/// the registry and loads it; with none chosen it counts as Cancel.
class CSelLanDlg : public CDialog {
public:
    explicit CSelLanDlg(CWnd* parent = nullptr);

    /// With its last backslash. At first the folder of the host program.
    CString m_folder;

protected:
    const fx::MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void listLanguages(const CStringArray& paths);
    void OnSelectionChange();

    CListBox m_list;
    /// The file of each row.
    CStringArray m_paths;
};
