#include "util/folder_browser.h"

#include "util/files.h"

#include <fx/handle.h>

#include <shlobj.h>

namespace {

struct FreeItemList {
    void operator()(LPITEMIDLIST item) const { CoTaskMemFree(item); }
};

/// Empty for an item that is not in the file system, or whose path is too long.
CString pathOf(LPCITEMIDLIST item) {
    char path[MAX_PATH];
    return item && SHGetPathFromIDListA(item, path) ? path : "";
}

int CALLBACK onBrowserEvent(HWND browser, UINT event, LPARAM item, LPARAM initialPath) {
    if (event == BFFM_INITIALIZED && initialPath) {
        SendMessageA(browser, BFFM_SETSELECTIONA, TRUE, initialPath);
        SendMessageA(browser, BFFM_SETSTATUSTEXTA, 0, initialPath);
    } else if (event == BFFM_SELCHANGED) {
        const CString selected = pathOf(reinterpret_cast<LPCITEMIDLIST>(item));
        SendMessageA(browser, BFFM_SETSTATUSTEXTA, 0, reinterpret_cast<LPARAM>(selected.GetString()));
    }
    return 0;
}

} // namespace

bool browseForFolder(HWND owner, const char* title, CString& path) {
    if (!isExistingDirectory(path))
        path.Empty();

    // The browser needs COM, which the host may not have started on this thread.
    const fx::ScopeExit leaveCom([started = SUCCEEDED(CoInitialize(nullptr))] {
        if (started)
            CoUninitialize();
    });
    // A drive without a disk must not raise the system's error box.
    const fx::ScopeExit restoreErrorMode(
        [mode = SetErrorMode(SEM_FAILCRITICALERRORS)] { SetErrorMode(mode); });

    char displayName[MAX_PATH] = {};
    const bool canPreselect = !path.IsEmpty() && path.GetLength() < MAX_PATH;
    BROWSEINFOA request{
        .hwndOwner = owner,
        .pidlRoot = nullptr,
        .pszDisplayName = displayName,
        .lpszTitle = title,
        .ulFlags = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT,
        .lpfn = onBrowserEvent,
        .lParam = canPreselect ? reinterpret_cast<LPARAM>(path.GetString()) : 0,
        .iImage = 0,
    };
    const fx::UniqueHandle<LPITEMIDLIST, FreeItemList> item(SHBrowseForFolderA(&request));
    const CString chosen = pathOf(item);
    if (chosen.IsEmpty())
        return false;
    path = chosen;
    return true;
}
