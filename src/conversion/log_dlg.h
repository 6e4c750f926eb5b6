#pragma once

#include <fx/controls.h>
#include <fx/dialog.h>

#include <optional>

/// The conversion history: lists the logs of a subfolder and shows the selected one.
class CLogDlg : public CDialog {
    DECLARE_DYNAMIC(CLogDlg, CDialog)

    explicit CLogDlg(const CString& subfolder, CWnd* parent = nullptr);

protected:
    const fx::MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnSelectLog();
    void OnOpenFolder();

    /// Nothing when the subfolder was refused.
    std::optional<CString> m_folder;
    /// The file of each row.
    CStringArray m_fileNames;
    CListBox m_logs;
    CEdit m_text;
    CStatic m_fileName;
    CButton m_autoSave;
    CStatic m_folderLabel;
};
