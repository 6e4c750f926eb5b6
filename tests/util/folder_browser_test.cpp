#include "util/folder_browser.h"

#include "support/dialog_driver.h"
#include "support/temp_folder.h"
#include "support/test.h"

#include <shlobj.h>

namespace {

// The labels of the shell's browser.
constexpr int kTitle = 0x3742;
constexpr int kStatus = 0x3743;

} // namespace

TEST_CASE("browseForFolder starts at the given folder, shows the selection and returns the choice") {
    const TempFolder first, second;
    CString path = first.path();
    const UINT errorMode = GetErrorMode();
    const auto chooseSecond = [&](Dialog& d) {
        CHECK(d.text(kTitle) == "Pick one");
        CHECK(d.text(kStatus) == first.path());
        CHECK((GetErrorMode() & SEM_FAILCRITICALERRORS) != 0);
        SendMessageA(d.handle(), BFFM_SETSELECTIONA, TRUE,
                     reinterpret_cast<LPARAM>(second.path().GetString()));
        CHECK(d.text(kStatus) == second.path());
        d.click(IDOK);
    };
    CHECK(runDialog([&] { return browseForFolder(nullptr, "Pick one", path); }, chooseSecond));
    CHECK(path == second.path());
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
