/*
 * Checks two small exports: the application data path, and the About box with the results of its
 * ways to close.
 */
#include "support/dialog_driver.h"
#include "support/test.h"

#include <tqui/library.h>

TEST_CASE("getAppDataPath names one existing folder, without a trailing backslash") {
    const char* path = getAppDataPath();
    // This compares addresses, not text: a second call must return the same buffer.
    CHECK(static_cast<const void*>(getAppDataPath()) == path);
    CHECK(GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES);
    CHECK_FALSE(CString(path).EndsWith('\\'));
}

TEST_CASE("showAbout finds its template in the DLL and tells how it was closed") {
    CHECK(runDialog(showAbout, pressButton(IDOK)) == 1);
    CHECK(runDialog(showAbout, pressButton(IDCANCEL)) == 2);
    // Escape and the close box must count as Cancel.
    CHECK(runDialog(showAbout, [](Dialog& d) { d.press(VK_ESCAPE); }) == 2);
    CHECK(runDialog(showAbout, [](Dialog& d) { d.closeBox(); }) == 2);
}
