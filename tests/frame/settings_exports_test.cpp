/*
 * Checks what initTqUI reads from the registry and what releaseTqUI writes back. A test seeds the
 * keys with `restore`, starts the library with flags for the folders (1), the fonts (2) and the
 * pens (4), changes the global settings directly or through the search manager, releases, and
 * compares snapshots of the registry. The settings are globals that outlive a release, so a later
 * start or release in the same test works on what the earlier steps left. Changes belong between
 * the start and the release, as the release does the saving.
 */
#include "printing/test_pens.h"
#include "settings/registry_root.h"
#include "settings/replace_font_settings.h"
#include "settings/search_path_list.h"
#include "support/dialog_driver.h"
#include "support/fake_tqio.h"
#include "support/registry_snapshot.h"
#include "support/test.h"

#include <tqui/library.h>
#include <tqui/search_paths.h>

#include <functional>

namespace {

constexpr const char* kRoot = "Software\\Host\\";

// The folders do not lie under kRoot, while the fonts do. That is why storedSettings joins two
// snapshots.
const CString kPathsKey = "Software\\Korvane\\Common\\SearhPath";
const CString kFontsKey = "Software\\Host\\Comm_ReplaceFonts";
const CString kFineKey = kPenKey + "\\Fine";

/// The flags of the groups that are in the registry.
int storedGroups() {
    // Looks for the keys alone, not for their values: 3 means that the keys of folders and fonts
    // exist and that of the pens does not.
    return (CRegKey::open(kPathsKey) ? 1 : 0) | (CRegKey::open(kFontsKey) ? 2 : 0) |
           (CRegKey::open(kPenKey) ? 4 : 0);
}

/// Each group with values that cannot be read: too long, of another type or size, or out of range.
const std::map<CString, RegistryValue> kUnreadableFolders{
    {"Dir0", textValue("C:\\a")}, {"Dir1", textValue(std::string(600, 'b'))}, {"Dir2", textValue("C:\\c")}};
// Only TTFFont can be read here. useReplaceFont is a text where the tests below store a number,
// and SmallFontFile is 600 characters long.
const std::map<CString, RegistryValue> kUnreadableFonts{{"useReplaceFont", textValue("1")},
                                                        {"SmallFontFile", textValue(std::string(600, 's'))},
                                                        {"TTFFont", textValue("Arial")}};
// W1 is a double and reads back as 0.25. MinWidth and W5 are floats, so of another size, and 300
// is out of range for C17.
const RegistrySnapshot kUnreadablePens{
    {kPenKey, {{"CurPenWidthColorSets", textValue("Fine")}, {"MinWidth", numberValue(0.5f)}}},
    {kFineKey, {{"W1", numberValue(0.25)}, {"W5", numberValue(2.0f)}, {"C17", numberValue(DWORD{300})}}},
};

// Takes in both trees whole, so that a value written under an unexpected name or key shows up in a
// comparison too.
RegistrySnapshot storedSettings() {
    RegistrySnapshot settings = snapshotOf("Software\\Korvane");
    settings.merge(snapshotOf("Software\\Host"));
    return settings;
}

// Changes its own copy, so the constants passed in stay as they are. Without a `value` the name is
// taken out, but its key stays in the snapshot even when nothing is left in it.
RegistrySnapshot with(RegistrySnapshot snapshot, const CString& key, const CString& name,
                      std::optional<RegistryValue> value) {
    if (value)
        snapshot[key][name] = *value;
    else
        snapshot[key].erase(name);
    return snapshot;
}

} // namespace

TEST_CASE("each flag of initTqUI saves and loads its own group") {
    for (const int flag : {1, 2, 4}) {
        CAPTURE(flag);
        initTqUI(kRoot, nullptr, flag | 8);
        // All three groups change in each round although one flag is set, so a release that saved
        // more than its own group would create a key too many.
        g_searchPathList = {"C:\\Fonts"};
        g_replaceFontSettings.trueTypeFont = "Arial";
        g_penWidths[1].width = 2;
        releaseTqUI();
        // The keys pile up over the rounds: 2 * flag - 1 gives 1, 3 and 7, so each release has
        // added just its own key.
        CHECK(storedGroups() == 2 * flag - 1);
    }
    for (const int flag : {1, 2, 4}) {
        CAPTURE(flag);
        // Emptying the globals first means that a value found after the start can only have come
        // from the registry. These rounds do not release, so what the first loop stored stays in
        // place.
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
    // With no root there is nowhere to save to: all flags are set and all groups change, yet no
    // key may appear.
    initTqUI(nullptr, "", 7);
    changeAll();
    releaseTqUI();
    CHECK(storedGroups() == 0);

    initTqUI(kRoot, "", 3);
    // A start without a root keeps the earlier root but replaces the flags. 3 gives way to 4, so
    // the release below saves the pens and neither folders nor fonts.
    initTqUI(nullptr, "", 4);
    CHECK(g_registryRoot == kRoot);
    CHECK(g_currentPenSetName == "");
    changeAll();
    g_currentPenSetName = "Fine"; // Pens of no set are saved nowhere; these the host named.
    releaseTqUI();
    CHECK(storedGroups() == 4);
    // changeAll has run twice and adds 1 each time, hence 2: the starts in between did not put the
    // width back.
    CHECK(storedWidth("Fine") == 2);

    // A release does not end the saving. A second one without a new start must write what has
    // changed since the first.
    g_penWidths[1].width = 3;
    releaseTqUI();
    CHECK(storedWidth("Fine") == 3);
}

TEST_CASE("a start and a release that change nothing leave every stored value as it was") {
    const struct {
        const char* what;
        RegistrySnapshot stored;
        // The width pen 1 must have after the start: 0 where none is stored, 0.25 from the
        // readable W1 of "Fine", and 0.5 from "Default" when no current set is named or the named
        // one is gone. It shows that the pens were really read, which an unchanged registry alone
        // would not.
        double pen1Width = 0;
    } cases[] = {
        {"nothing stored", {}},
        {"a folder too long to read", {{kPathsKey, kUnreadableFolders}}},
        {"a folder that is no text",
         {{kPathsKey, {{"Dir0", textValue("C:\\a")}, {"Dir1", numberValue(DWORD{1})}}}}},
        {"a folder to expand", {{kPathsKey, {{"Dir0", textValue("%SystemRoot%\\Fonts", REG_EXPAND_SZ)}}}}},
        {"fonts that cannot be read", {{kFontsKey, kUnreadableFonts}}},
        {"pens that cannot be read", kUnreadablePens, 0.25},
        {"no current pen set", {{kPenKey + "\\Default", {{"W1", numberValue(0.5)}}}}, 0.5},
        {"a current pen set that is gone",
         {{kPenKey, {{"CurPenWidthColorSets", textValue("Gone")}}},
          {kPenKey + "\\Default", {{"W1", numberValue(0.5)}}}},
         0.5},
    };
    for (const auto& [what, stored, pen1Width] : cases) {
        // doctest runs the test case anew for each subcase. These share one line and are told
        // apart by name, so every `what` in the table has to be different.
        SUBCASE(what) {
            restore(stored);
            const RegistrySnapshot before = storedSettings();
            initTqUI(kRoot, "", 7);
            CHECK(g_penWidths[1].width == pen1Width);
            releaseTqUI();
            // The inner parentheses hand doctest a plain bool, so it need not print two snapshots.
            CHECK((storedSettings() == before));
        }
    }
}

TEST_CASE("a release writes what changed, and keeps what it could not read") {
    // The list holds this folder expanded. When Dir0 is erased, Dir1 moves up and must take its
    // raw text and its type along.
    const RegistrySnapshot expandable{
        {kPathsKey,
         {{"Dir0", textValue("C:\\a")}, {"Dir1", textValue("%SystemRoot%\\Fonts", REG_EXPAND_SZ)}}}};
    const struct {
        const char* what;
        RegistrySnapshot stored;
        std::function<void()> change;
        // What the changed key must hold afterwards, with its subkeys. Removing every folder takes
        // out Dir0 alone: the list ended at the unreadable Dir1, so Dir1 and Dir2 were never the
        // user's to remove.
        RegistrySnapshot expected;
    } cases[] = {
        // The folder behind the one that could not be read was never part of the list, so it must not join
        // it.
        {"a folder added in the place of one that cannot be read, without the folder behind it",
         {{kPathsKey, kUnreadableFolders}},
         [] { g_searchPathList.emplace_back("C:\\b"); },
         {{kPathsKey, {{"Dir0", textValue("C:\\a")}, {"Dir1", textValue("C:\\b")}}}}},
        {"every folder removed",
         {{kPathsKey, kUnreadableFolders}},
         [] { g_searchPathList.clear(); },
         with({{kPathsKey, kUnreadableFolders}}, kPathsKey, "Dir0", std::nullopt)},
        {"a folder to expand moved up",
         expandable,
         [] { g_searchPathList.erase(g_searchPathList.begin()); },
         {{kPathsKey, {{"Dir0", textValue("%SystemRoot%\\Fonts", REG_EXPAND_SZ)}}}}},
        {"a font changed",
         {{kFontsKey, kUnreadableFonts}},
         [] { g_replaceFontSettings.trueTypeFont = "Tahoma"; },
         with({{kFontsKey, kUnreadableFonts}}, kFontsKey, "TTFFont", textValue("Tahoma"))},
        {"a pen changed", kUnreadablePens, [] { g_penWidths[7].width = 0.5; },
         with(kUnreadablePens, kFineKey, "W7", numberValue(0.5))},
    };
    for (const auto& [what, stored, change, expected] : cases) {
        SUBCASE(what) {
            restore(stored);
            initTqUI(kRoot, "", 7);
            change();
            releaseTqUI();
            // The first key of `expected` is the parent of the others: kPenKey comes before its
            // subkey "Fine", and the snapshot of the parent includes the subkey.
            CHECK((snapshotOf(expected.begin()->first) == expected));
        }
    }
}

TEST_CASE("OK in the search manager of a host that did not load the folders clears none of them") {
    restore({{kPathsKey, kUnreadableFolders}});
    const RegistrySnapshot before = storedSettings();
    // The flags leave out the folders, so the dialog's list says nothing about the stored ones.
    // Its OK must not pass for the user's wish to remove them.
    initTqUI(kRoot, "", TqUI::kReplaceFontSettings | TqUI::kPenSetSettings);
    CHECK(runDialog([] { return showSearchManager(nullptr); }, pressButton(IDOK)) == TqUI::kOk);
    releaseTqUI();
    CHECK((storedSettings() == before));
}

TEST_CASE("a list of folders grown over a gap or an unreadable value ends where the user's list ends") {
    const struct {
        const char* what;
        // The value in the third place, in front of Dir3; nullopt leaves a gap there.
        std::optional<RegistryValue> dir2;
    } cases[] = {{"a missing folder", std::nullopt},
                 {"a folder too long to read", textValue(std::string(600, 'c'))}};
    for (const auto& [what, dir2] : cases) {
        SUBCASE(what) {
            RegistrySnapshot stored{
                {kPathsKey,
                 {{"Dir0", textValue("C:\\a")}, {"Dir1", textValue("C:\\b")}, {"Dir3", textValue("C:\\d")}}}};
            restore(with(stored, kPathsKey, "Dir2", dir2));
            initTqUI(kRoot, "", TqUI::kSearchPathSettings);
            g_searchPathList.emplace_back("C:\\c");
            releaseTqUI();
            // Reading stopped at Dir2, so "C:\d" was not in the list. The new folder fills that
            // place and would join Dir3 to the list, so the release has to delete Dir3.
            const RegistrySnapshot expected{
                {kPathsKey,
                 {{"Dir0", textValue("C:\\a")}, {"Dir1", textValue("C:\\b")}, {"Dir2", textValue("C:\\c")}}}};
            CHECK((snapshotOf(kPathsKey) == expected));
            // Reads the list back as the next start would: with Dir3 still stored it would run on
            // to "C:\d".
            initTqUI(kRoot, "", TqUI::kSearchPathSettings);
            CHECK(fakeTqIO().searchDirectories == "C:\\a;C:\\b;C:\\c");
        }
    }
}

TEST_CASE("a folder stored to be expanded is listed and handed over expanded, and stays stored as it was") {
    const RegistryValue toExpand = textValue("%TEMP%\\fonts", REG_EXPAND_SZ);
    restore({{kPathsKey, {{"Dir0", toExpand}, {"Dir1", textValue("C:\\b")}}}});
    char temp[MAX_PATH];
    REQUIRE(GetEnvironmentVariableA("TEMP", temp, MAX_PATH) > 0);
    const CString expanded = CString(temp) + "\\fonts";

    initTqUI(kRoot, "", TqUI::kSearchPathSettings);
    CHECK(fakeTqIO().searchDirectories == expanded + ";C:\\b");
    CHECK(runDialog([] { return showSearchManager(nullptr); },
                    [&](Dialog& d) {
                        CHECK(d.items(1083) == CStringArray{expanded, "C:\\b"});
                        // Takes "C:\b" out of the list, so that the release has something to
                        // write. Dir0 must still come out with %TEMP% unexpanded.
                        d.select(1083, 1);
                        d.click(1089);
                        d.click(IDOK);
                    }) == TqUI::kOk);
    releaseTqUI();
    CHECK((snapshotOf(kPathsKey) == RegistrySnapshot{{kPathsKey, {{"Dir0", toExpand}}}}));
}

TEST_CASE("a changed font is saved with the other fonts into the key as it is at the time") {
    const RegistrySnapshot stored{{kFontsKey,
                                   {{"useReplaceFont", numberValue(DWORD{1})},
                                    {"onlyUseTTF", numberValue(DWORD{1})},
                                    {"SmallFontFile", textValue("txt")},
                                    {"BigFontFile", textValue("bigfont")},
                                    {"TTFFont", textValue("Arial")}}}};
    restore(stored);
    initTqUI(kRoot, "", TqUI::kReplaceFontSettings);
    // Another application deletes the key meanwhile.
    CRegKey::openForWriting("Software\\Host").deleteSubkey("Comm_ReplaceFonts");
    g_replaceFontSettings.trueTypeFont = "Tahoma";
    releaseTqUI();
    // One font changed, but the key was gone by then. Writing TTFFont alone would lose the other
    // four values, so all five must be back.
    CHECK((snapshotOf(kFontsKey) == with(stored, kFontsKey, "TTFFont", textValue("Tahoma"))));
}

TEST_CASE(
    "fonts that the host did not load stay stored until the user changes them, and are then saved whole") {
    restore({{kFontsKey,
              {{"onlyUseTTF", numberValue(DWORD{1})},
               {"SmallFontFile", textValue("old")},
               {"BigFontFile", textValue("old")},
               {"TTFFont", textValue("Old")}}}});
    const RegistrySnapshot before = storedSettings();
    initTqUI(kRoot, "", TqUI::kSearchPathSettings | TqUI::kPenSetSettings);
    const auto manage = [](const Script& script) {
        runDialog([] { return showSearchManager(nullptr); }, script);
    };
    manage(pressButton(IDOK));
    // OK without a change must not save the unloaded, empty fonts over the stored ones.
    releaseTqUI();
    CHECK((storedSettings() == before));

    CString trueTypeFont;
    manage([&](Dialog& d) {
        d.check(1426);
        // Read after the box is checked and before OK closes the dialog: this is the font that the
        // release has to save.
        trueTypeFont = d.text(1425);
        d.click(IDOK);
    });
    releaseTqUI();
    // A fresh object shows what is in the registry and not what is in memory. The first change
    // saves the whole group as memory has it, so the stored "old" files give way to empty texts
    // and onlyUseTTF turns from 1 to false.
    CReplaceFontSettings saved;
    saved.loadFromRegistry();
    CHECK(saved.useReplaceFont);
    CHECK_FALSE(saved.onlyUseTTF);
    CHECK(CStringArray{saved.smallFontFile, saved.bigFontFile, saved.trueTypeFont} ==
          CStringArray{"", "", trueTypeFont});
}
