#include "util/folder_browser.h"

#include "util/paths.h"

#include "support/dialog_driver.h"
#include "support/temp_folder.h"
#include "support/test.h"

#include <commctrl.h>
#include <shlobj.h>

namespace {

// The labels of the shell's browser.
constexpr int kTitle = 0x3742;
constexpr int kStatus = 0x3743;
constexpr int kTree = 0x3741;

HTREEITEM treeItem(HWND tree, UINT relation, HTREEITEM from = nullptr) {
    return reinterpret_cast<HTREEITEM>(
        SendMessageA(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(from)));
}

/// What a click on an item of the tree does.
void selectItem(Dialog& d, HTREEITEM item) {
    SendMessageA(d.item(kTree), TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
    d.settle();
}

} // namespace

TEST_CASE("browseForFolder starts at the given folder, shows the selection and returns the choice") {
    const TempFolder folder;
    const CString name = getFileNameWithExt(folder.path());
    const CString parent = folder.path().Left(folder.path().GetLength() - name.GetLength() - 1);
    CString path = folder.path();
    const UINT errorMode = GetErrorMode();
    const auto chooseParentAndBack = [&](Dialog& d) {
        CHECK(d.text(kTitle) == "Pick one");
        CHECK(d.text(kStatus) == folder.path());
        CHECK((GetErrorMode() & SEM_FAILCRITICALERRORS) != 0);
        selectFolder(d, folder.path());
        const HTREEITEM item = treeItem(d.item(kTree), TVGN_CARET);
        selectItem(d, treeItem(d.item(kTree), TVGN_PARENT, item));
        CHECK(d.text(kStatus) == parent);
        selectItem(d, item);
        CHECK(d.text(kStatus) == folder.path());
        d.click(IDOK);
    };
    CHECK(runDialog([&] { return browseForFolder(nullptr, "Pick one", path); }, chooseParentAndBack));
    CHECK(path == folder.path());
    CHECK(GetErrorMode() == errorMode);
}

TEST_CASE("A cancelled browseForFolder keeps the path only when it is an existing folder") {
    const TempFolder folder;
    const auto afterCancel = [](CString path) {
        CHECK_FALSE(runDialog([&] { return browseForFolder(nullptr, "", path); }, pressButton(IDCANCEL)));
        return path;
    };
    CHECK(afterCancel(folder.path()) == folder.path());
    CHECK(afterCancel(folder.path("missing")) == "");
}
