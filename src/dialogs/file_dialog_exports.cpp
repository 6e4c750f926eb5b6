#include <tqui/file_dialogs.h>

#include "controls/dialog_result.h"
#include "dialogs/open_dwg_dlg.h"
#include "dialogs/save_dwg_dlg.h"

namespace {

CFileDialog::Mode modeOf(BOOL open) {
    return open ? CFileDialog::Mode::open : CFileDialog::Mode::save;
}

int askForPath(CFileDialog& dialog, CString* path) {
    const int result = dialog.DoModal();
    if (result == IDOK && path)
        *path = dialog.GetPathName();
    return resultCode(result);
}

} // namespace

int showDwgOpenDialog(BOOL open, const char* defaultExtension, const char* fileName, DWORD flags,
                      const char* filter, CWnd* parent, CString* path) {
    COpenDwgDlg dialog(modeOf(open), defaultExtension, fileName, flags, filter, parent);
    return askForPath(dialog, path);
}

int showDwgSaveDialog(BOOL open, const char* defaultExtension, const char* fileName, DWORD flags,
                      const char* filter, CWnd* parent, void* context, TypeChangeCallback callback,
                      int initialFilterIndex, int* filterIndex, CString* path) {
    CSaveDwgDlg dialog(modeOf(open), defaultExtension, fileName, flags, filter, parent);
    dialog.setFilterIndex(initialFilterIndex);
    dialog.setTypeChangeCallback(context, callback);
    const int result = askForPath(dialog, path);
    if (result == TqUI::kOk && filterIndex)
        *filterIndex = dialog.getFilterIndex();
    return result;
}
