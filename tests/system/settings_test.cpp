#include "support/locales.h"
#include "support/test.h"

#include <fx/handle.h>
#include <tqui/search_paths.h>
#include <tqui/system_info.h>

TEST_CASE("The decimal separator is that of the user's locale") {
    char users[8] = {};
    GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, users, sizeof users);
    CHECK(TqUI::g_systemInfo.getDecimalSep() == (isRunIn("de_DE") ? ',' : users[0]));
}

TEST_CASE("A host's own CSearchPaths works on the library's list") {
    TqUI::CSearchPaths own;
    const auto edited = fx::scopedValue(own.getPaths(), CStringArray{"C:\\fonts"});
    TqUI::g_searchPaths.writeToRegistry();
    own.getPaths().clear();
    own.readFromRegistry();
    CHECK(TqUI::g_searchPaths.getPaths() == CStringArray{"C:\\fonts"});
}
