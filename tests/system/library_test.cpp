#include "support/test.h"

#include <tqui/library.h>

TEST_CASE("getAppDataPath names one existing folder, without a trailing backslash") {
    const char* path = getAppDataPath();
    CHECK(static_cast<const void*>(getAppDataPath()) == path);
    CHECK(GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES);
    CHECK_FALSE(CString(path).EndsWith('\\'));
}
