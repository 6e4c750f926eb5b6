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

const CString kPathsKey = "Software\\Korvane\\Common\\SearhPath";
const CString kFontsKey = "Software\\Host\\Comm_ReplaceFonts";
const CString kFineKey = kPenKey + "\\Fine";

/// The flags of the groups that are in the registry.
int storedGroups() {
    return (CRegKey::open(kPathsKey) ? 1 : 0) | (CRegKey::open(kFontsKey) ? 2 : 0) |
           (CRegKey::open(kPenKey) ? 4 : 0);
}

/// Each group with values that cannot be read: too long, of another type or size, or out of range.
const std::map<CString, RegistryValue> kUnreadableFolders{
    {"Dir0", textValue("C:\\a")}, {"Dir1", textValue(std::string(600, 'b'))}, {"Dir2", textValue("C:\\c")}};
const std::map<CString, RegistryValue> kUnreadableFonts{{"useReplaceFont", textValue("1")},
                                                        {"SmallFontFile", textValue(std::string(600, 's'))},
                                                        {"TTFFont", textValue("Arial")}};
const RegistrySnapshot kUnreadablePens{
    {kPenKey, {{"CurPenWidthColorSets", textValue("Fine")}, {"MinWidth", numberValue(0.5f)}}},
    {kFineKey, {{"W1", numberValue(0.25)}, {"W5", numberValue(2.0f)}, {"C17", numberValue(DWORD{300})}}},
};

RegistrySnapshot storedSettings() {
    RegistrySnapshot settings = snapshotOf("Software\\Korvane");
    settings.merge(snapshotOf("Software\\Host"));
    return settings;
}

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
    g_currentPenSetName = "Fine"; // Pens of no set are saved nowhere; these the host named.
    releaseTqUI();
    CHECK(storedGroups() == 4);
    CHECK(storedWidth("Fine") == 2);

    g_penWidths[1].width = 3;
    releaseTqUI();
    CHECK(storedWidth("Fine") == 3);
}

TEST_CASE("a start and a release that change nothing leave every stored value as it was") {
    const struct {
        const char* what;
        RegistrySnapshot stored;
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
        SUBCASE(what) {
            restore(stored);
            const RegistrySnapshot before = storedSettings();
            initTqUI(kRoot, "", 7);
            CHECK(g_penWidths[1].width == pen1Width);
            releaseTqUI();
            CHECK((storedSettings() == before));
        }
    }
}

TEST_CASE("a release writes what changed, and keeps what it could not read") {
    const RegistrySnapshot expandable{
        {kPathsKey,
         {{"Dir0", textValue("C:\\a")}, {"Dir1", textValue("%SystemRoot%\\Fonts", REG_EXPAND_SZ)}}}};
    const struct {
        const char* what;
        RegistrySnapshot stored;
        std::function<void()> change;
        RegistrySnapshot expected;
    } cases[] = {
        {"a folder added in the place of one that cannot be read",
         {{kPathsKey, kUnreadableFolders}},
         [] { g_searchPathList.emplace_back("C:\\b"); },
         {{kPathsKey,
           {{"Dir0", textValue("C:\\a")}, {"Dir1", textValue("C:\\b")}, {"Dir2", textValue("C:\\c")}}}}},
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
            CHECK((snapshotOf(expected.begin()->first) == expected));
        }
    }
}

TEST_CASE("OK in the search manager of a host that did not load the folders clears none of them") {
    restore({{kPathsKey, kUnreadableFolders}});
    const RegistrySnapshot before = storedSettings();
    initTqUI(kRoot, "", TqUI::kReplaceFontSettings | TqUI::kPenSetSettings);
    CHECK(runDialog([] { return showSearchManager(nullptr); }, pressButton(IDOK)) == TqUI::kOk);
    releaseTqUI();
    CHECK((storedSettings() == before));
}
