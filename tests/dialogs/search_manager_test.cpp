#include <tqui/search_paths.h>

#include "dialogs/font_fixtures.h"
#include "settings/replace_font_settings.h"
#include "support/fake_tqio.h"
#include "support/host_window.h"
#include "support/registry_snapshot.h"
#include "support/test.h"

#include <shlobj.h>

namespace {

constexpr int kFolders = 1083;
constexpr int kAdd = 1087;
constexpr int kDelete = 1089;
constexpr int kPurge = 1090;
constexpr int kApply = 1418;

int manage(Script script, CWnd* notifyWindow = nullptr) {
    return runDialog([&] { return showSearchManager(notifyWindow); }, script);
}

CStringArray savedFolders() {
    TqUI::g_searchPaths.readFromRegistry();
    return TqUI::g_searchPaths.getPaths();
}

} // namespace

TEST_CASE("folders are added, deleted and purged in the dialog alone, and the font lists follow") {
    const TempFolder first, second;
    writeTextFont(first, "txt.shx");
    writeBigFont(first, "big.shx");
    writeTextFont(second, "TXT.shx");
    writeTextFont(second, "mono.shx");
    const CStringArray before{first.path("gone"), first.path("gone too"), first.path()};
    TqUI::g_searchPaths.getPaths() = before;
    g_replaceFontSettings.smallFontFile = "txt";

    const int result = manage([&](Dialog& d) {
        CHECK(d.items(kFolders) == before);
        CHECK_FALSE(d.isEnabled(kDelete));
        d.click(kAdd, pressButton(IDCANCEL));
        d.click(kAdd, chooseFolder(second.path()));
        d.click(kAdd, chooseFolder(first.path()));
        CHECK(d.items(kSmallFonts) == CStringArray{"mono", "txt"});
        CHECK(d.items(kBigFonts) == CStringArray{"big"});
        CHECK(d.text(kSmallFonts) == "txt");

        d.select(kFolders, 0);
        d.click(kPurge);
        CHECK(d.items(kFolders) == CStringArray{first.path(), second.path(), first.path()});
        CHECK_FALSE(d.isEnabled(kDelete));

        d.select(kFolders, {0, 2});
        d.click(kDelete);
        CHECK(d.items(kFolders) == CStringArray{second.path()});
        CHECK(d.items(kBigFonts).empty());
        d.select(kFolders, 0);
        d.click(kDelete);
        CHECK_FALSE((d.isEnabled(kDelete) || d.isEnabled(kPurge)));
        d.press(VK_ESCAPE);
    });
    CHECK(result == 2);
    CHECK(TqUI::g_searchPaths.getPaths() == before);
    CHECK(fakeTqIO().calls.empty());
}

TEST_CASE("Apply and OK hand the folders over, save them and tell the host; Cancel leaves what was applied") {
    const std::vector<HostWindow::Message> changed{{0x80C8, 1}};
    HostWindow host;
    TqUI::g_searchPaths.getPaths() = {"C:\\a", "C:\\b", "C:\\c"};
    const auto deleteFirst = [](Dialog& d) {
        d.select(kFolders, 0);
        d.click(kDelete);
    };

    const auto applyThenCancel = [&](Dialog& d) {
        deleteFirst(d);
        d.click(kApply);
        CHECK(host.takeMessages() == changed);
        deleteFirst(d);
        d.click(IDCANCEL);
    };
    CHECK(manage(applyThenCancel, &host) == 2);
    CHECK(host.takeMessages().empty());
    CHECK(fakeTqIO().searchDirectories == "C:\\b;C:\\c");
    CHECK(savedFolders() == CStringArray{"C:\\b", "C:\\c"});

    CHECK(manage(pressButton(IDOK), &host) == 1);
    CHECK(host.takeMessages() == changed);

    CHECK(manage([&](Dialog& d) {
              CHECK_FALSE(d.isVisible(kApply));
              deleteFirst(d);
              d.click(IDOK);
          }) == 1);
    CHECK(savedFolders() == CStringArray{"C:\\c"});
}

TEST_CASE("the fonts are stored only while all missing fonts are to be replaced") {
    const TempFolder folder;
    writeTextFont(folder, "mono.shx");
    writeTextFont(folder, "txt.shx");
    TqUI::g_searchPaths.getPaths() = {folder.path()};
    g_replaceFontSettings.smallFontFile = "unlisted";
    g_replaceFontSettings.bigFontFile = "unlisted";
    g_replaceFontSettings.trueTypeFont = "liberation ser";
    const auto enabled = [](const Dialog& d) {
        std::vector<int> ids{1423, 1424, 1425, 1427, 1428, 1429, 1433};
        std::erase_if(ids, [&](int id) { return !d.isEnabled(id); });
        return ids;
    };
    CReplaceFontSettings saved;

    manage([&](Dialog& d) {
        CHECK(shownFonts(d) == CStringArray{"mono", "", "Liberation Serif"});
        CHECK(enabled(d).empty());
        d.check(kReplaceAll);
        CHECK(enabled(d).size() == 7);
        d.select(kSmallFonts, 1);
        d.check(kTrueTypeOnly);
        CHECK(enabled(d) == std::vector{1425, 1429, 1433});
        d.click(IDOK);
    });
    saved.loadFromRegistry();
    CHECK((saved.useReplaceFont && saved.onlyUseTTF));
    CHECK(CStringArray{saved.smallFontFile, saved.bigFontFile, saved.trueTypeFont} ==
          CStringArray{"txt", "", "Liberation Serif"});

    manage([](Dialog& d) {
        CHECK((d.isChecked(kReplaceAll) && d.isChecked(kTrueTypeOnly)));
        d.check(kTrueTypeOnly, false);
        d.select(kSmallFonts, 0);
        d.check(kReplaceAll, false);
        d.click(IDOK);
    });
    saved.loadFromRegistry();
    CHECK_FALSE((saved.useReplaceFont || saved.onlyUseTTF));
    CHECK(saved.smallFontFile == "txt");
}

TEST_CASE("a font picked in the lists outlives adding and deleting a folder while it is still listed") {
    const TempFolder first, second;
    writeTextFont(first, "mono.shx");
    writeTextFont(first, "txt.shx");
    writeTextFont(second, "romans.shx");
    TqUI::g_searchPaths.getPaths() = {second.path()};
    g_replaceFontSettings.smallFontFile = "txt";
    CString pickedFace;

    manage([&](Dialog& d) {
        CHECK(d.text(kSmallFonts) == "romans");
        d.click(kAdd, chooseFolder(first.path()));
        CHECK(d.items(kSmallFonts) == CStringArray{"mono", "romans", "txt"});
        CHECK(d.text(kSmallFonts) == "txt");

        // A pick that goes with its folder gives way to the stored name.
        d.check(kReplaceAll);
        d.select(kSmallFonts, 1);
        d.select(kFolders, 0);
        d.click(kDelete);
        CHECK(d.text(kSmallFonts) == "txt");

        d.select(kSmallFonts, 0);
        d.select(kTrueTypeFonts, 1);
        pickedFace = d.text(kTrueTypeFonts);
        d.click(kAdd, chooseFolder(second.path()));
        CHECK(shownFonts(d) == CStringArray{"mono", "", pickedFace});
        d.select(kFolders, 1);
        d.click(kDelete);
        CHECK(shownFonts(d) == CStringArray{"mono", "", pickedFace});
        d.click(IDOK);
    });
    CReplaceFontSettings saved;
    saved.loadFromRegistry();
    CHECK(CStringArray{saved.smallFontFile, saved.trueTypeFont} == CStringArray{"mono", pickedFace});
}

TEST_CASE("a folder added in the manager does not bring back one that lay behind a gap") {
    const TempFolder first, second;
    restore({{"Software\\Korvane\\Common\\SearhPath",
              {{"Dir0", textValue(first.path().GetString())}, {"Dir2", textValue("C:\\stale")}}}});
    TqUI::g_searchPaths.readFromRegistry();
    manage([&](Dialog& d) {
        d.click(kAdd, chooseFolder(second.path()));
        d.click(IDOK);
    });
    CHECK(savedFolders() == CStringArray{first.path(), second.path()});
    CHECK(fakeTqIO().searchDirectories == first.path() + ";" + second.path());
}

TEST_CASE("emptying the folders in the manager takes them back from TqIO, and leaves a host's own alone") {
    SUBCASE("a list that had folders") {
        TqUI::g_searchPaths.getPaths() = {"C:\\a"};
        TqUI::g_searchPaths.setToDwgDirect();
        manage([](Dialog& d) {
            d.select(kFolders, 0);
            d.click(kDelete);
            d.click(IDOK);
        });
        CHECK(fakeTqIO().callsTo("DWG_SetSearchDirectories").size() == 2);
        CHECK(fakeTqIO().searchDirectories == "");
    }
    SUBCASE("a list that was empty from the start") {
        manage(pressButton(IDOK));
        CHECK(fakeTqIO().calls.empty());
    }
}
