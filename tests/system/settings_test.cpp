/*
 * Checks how the library's settings meet the user's locale and the registry. The last test fills
 * the registry with values of other applications, takes a snapshot, and runs two editors between
 * initTqUI and releaseTqUI; the snapshot must be unchanged afterwards.
 */
#include "support/dialog_driver.h"
#include "support/locales.h"
#include "support/registry_snapshot.h"
#include "support/test.h"

#include <fx/handle.h>
#include <tqui/library.h>
#include <tqui/pen_sets.h>
#include <tqui/search_paths.h>
#include <tqui/system_info.h>

TEST_CASE("The decimal separator is that of the user's locale") {
    char users[8] = {};
    GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, users, sizeof users);
    // In the de_DE run a comma is expected whatever the user's locale says.
    CHECK(TqUI::g_systemInfo.getDecimalSep() == (isRunIn("de_DE") ? ',' : users[0]));
}

TEST_CASE("A host's own CSearchPaths works on the library's list") {
    TqUI::CSearchPaths own;
    const auto edited = fx::scopedValue(own.getPaths(), CStringArray{"C:\\fonts"});
    TqUI::g_searchPaths.writeToRegistry();
    // Clearing through the host's object empties the library's list too, so what is compared below
    // has come back from the registry.
    own.getPaths().clear();
    own.readFromRegistry();
    CHECK(TqUI::g_searchPaths.getPaths() == CStringArray{"C:\\fonts"});
}

TEST_CASE(
    "OK in the search manager and the pen editor with nothing changed keeps what other applications stored") {
    const CString common = "Software\\Korvane\\Common";
    restore({{common + "\\SearhPath",
              {{"Dir0", textValue("C:\\a")},
               {"Dir1", textValue("%SystemRoot%\\Fonts", REG_EXPAND_SZ)},
               {"Dir2", textValue(std::string(600, 'c'))},
               {"Dir3", textValue("C:\\d")}}},
             {common + "\\PenWidths\\Default", {{"W1", numberValue(0.5)}}}});
    const RegistrySnapshot stored = snapshotOf(common);

    initTqUI("Software\\Host\\", "",
             TqUI::kSearchPathSettings | TqUI::kReplaceFontSettings | TqUI::kPenSetSettings);
    // The folder to expand is used expanded, and stays stored as it was.
    char fonts[MAX_PATH];
    REQUIRE(ExpandEnvironmentStringsA("%SystemRoot%\\Fonts", fonts, MAX_PATH) > 0);
    // The 600 characters of Dir2 end the list, so Dir3 is not used either. Both must still be
    // stored after OK.
    CHECK(TqUI::g_searchPaths.getPaths() == CStringArray{"C:\\a", fonts});
    // The stored value W1 belongs to the pen at index 1.
    CHECK(TqUI::g_printPenSet.getPenWidths()[1].width == 0.5);
    CHECK(runDialog([] { return showSearchManager(nullptr); }, pressButton(IDOK)) == TqUI::kOk);
    CHECK(runDialog(showSetPenDialog, pressButton(IDOK)) == TqUI::kOk);
    releaseTqUI();
    CHECK((snapshotOf(common) == stored));
}
