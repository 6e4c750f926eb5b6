#pragma once

#include <tqui/file_dialogs.h>

/// The file dialog that lets its creator rewrite the name whenever the user picks another file type.
class CSaveDwgDlg : public CFileDialog {
    DECLARE_DYNAMIC(CSaveDwgDlg, CFileDialog)

    CSaveDwgDlg(Mode mode, const char* defaultExtension, const char* fileName, DWORD flags,
                const char* filter, CWnd* parent = nullptr);

    /// The callback may be null.
    void setTypeChangeCallback(void* context, TypeChangeCallback callback);

    /// The file type, counted from 1, that the dialog starts on, shows, or showed last.
    int getFilterIndex() const { return static_cast<int>(m_ofn.nFilterIndex); }
    void setFilterIndex(int index) { m_ofn.nFilterIndex = static_cast<DWORD>(index); }

protected:
    void OnTypeChange() override;

private:
    void* m_context = nullptr;
    TypeChangeCallback m_callback = nullptr;
};
