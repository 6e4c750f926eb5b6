#pragma once

#include <fx/common_controls.h>
#include <fx/controls.h>
#include <fx/dialog.h>

class CDrawing;

/// Lists the linetypes of a ".lin" file. OK loads the selected ones into the drawing.
class CLoadLinetypeDlg : public CDialog {
public:
    explicit CLoadLinetypeDlg(CWnd* parent = nullptr);

    /// To be set before DoModal.
    CDrawing* m_drawing = nullptr;

protected:
    const fx::MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    /// A file that cannot be read changes nothing.
    void parseLinFile(const CString& path);

    void OnFile();
    void OnItemChanged();
    void OnSelectAll();

    CEdit m_fileEdit;
    CListCtrl m_list;
    /// The file that the list shows, whatever the edit holds by now.
    CString m_filePath;
};
