#include "printing/test_pens.h"
#include "settings/registry_root.h"
#include "settings/replace_font_settings.h"
#include "settings/search_path_list.h"
#include "support/fake_tqio.h"
#include "support/test.h"

#include <tqui/library.h>

namespace {

constexpr const char* kRoot = "Software\\Host\\";

/// The flags of the groups that are in the registry.
int storedGroups() {
    return (CRegKey::open("Software\\Korvane\\Common\\SearhPath") ? 1 : 0) |
           (CRegKey::open("Software\\Host\\Comm_ReplaceFonts") ? 2 : 0) | (CRegKey::open(kPenKey) ? 4 : 0);
}

} // namespace

TEST_CASE("each flag of initTqUI saves and loads its own group") {
    for (const int flag : {1, 2, 4}) {
        CAPTURE(flag);
        initTqUI(kRoot, nullptr, flag | 8);
        g_searchPathList = {"C:\\Fonts"};
        g_replaceFontSettings.trueTypeFont = "Arial";
        g_penWidths[1].width = 2;
        releaseTqUI();
        CHECK(storedGroups() == 2 * flag - 1);
    }
    for (const int flag : {1, 2, 4}) {
        CAPTURE(flag);
        g_searchPathList.clear();
        g_replaceFontSettings.trueTypeFont.Empty();
        g_penWidths = plainPens();
        fakeTqIO() = {};
        initTqUI(kRoot, nullptr, flag);
        CHECK((fakeTqIO().searchDirectories == "C:\\Fonts") == (flag == 1));
        CHECK((g_replaceFontSettings.trueTypeFont == "Arial") == (flag == 2));
        CHECK((g_penWidths[1].width == 2) == (flag == 4));
    }
}

TEST_CASE("releaseTqUI needs a root, and follows the latest flags") {
    const auto changeAll = [] {
        g_searchPathList = {"C:\\Fonts"};
        g_replaceFontSettings.trueTypeFont = "Arial";
        g_penWidths[1].width += 1;
    };
    initTqUI(nullptr, "", 7);
    changeAll();
    releaseTqUI();
    CHECK(storedGroups() == 0);

    initTqUI(kRoot, "", 3);
    initTqUI(nullptr, "", 4);
    CHECK(g_registryRoot == kRoot);
    CHECK(g_currentPenSetName == "");
    changeAll();
    releaseTqUI();
    CHECK(storedGroups() == 4);
    CHECK(storedWidth("Default") == 2);

    g_penWidths[1].width = 3;
    releaseTqUI();
    CHECK(storedWidth("Default") == 3);
}
