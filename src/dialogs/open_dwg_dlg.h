#pragma once

#include "controls/cavus.h"

#include <fx/common_dialogs.h>

/// The file dialog with a pane that shows the preview picture of the selected drawing.
class COpenDwgDlg : public CFileDialog {
    DECLARE_DYNAMIC(COpenDwgDlg, CFileDialog)

    COpenDwgDlg(Mode mode, const char* defaultExtension, const char* fileName, DWORD flags,
                const char* filter, CWnd* parent = nullptr);

protected:
    bool OnNotify(NMHDR& header, LRESULT& result) override;
    bool OnInitDialog() override;

private:
    void showPreview();

    CCavus m_preview;
};
