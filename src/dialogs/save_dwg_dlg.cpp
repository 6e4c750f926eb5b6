/*
 * Extends the file dialog with a callback, called with the caller's context pointer on each change
 * of type.
 */
#include "dialogs/save_dwg_dlg.h"

CSaveDwgDlg::CSaveDwgDlg(Mode mode, const char* defaultExtension, const char* fileName, DWORD flags,
                         const char* filter, CWnd* parent)
    : CFileDialog(mode, defaultExtension, fileName, flags | OFN_ENABLEHOOK, filter, parent) {}

void CSaveDwgDlg::setTypeChangeCallback(void* context, TypeChangeCallback callback) {
    m_context = context;
    m_callback = callback;
}

void CSaveDwgDlg::OnTypeChange() {
    if (!m_callback)
        return;
    // The callback edits this local copy; whatever it leaves there goes back into the dialog.
    CString name = GetFileName();
    m_callback(m_context, this, getFilterIndex(), &name);
    SetFileName(name);
}
