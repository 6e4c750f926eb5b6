#include "settings/replace_font_settings.h"

#include "dialogs/font_fixtures.h"
#include "support/test.h"
#include "util/paths.h"

#include <tqui/language.h>
#include <tqui/search_paths.h>

#include <fx/app.h>

namespace {

constexpr int kFiles = 1416;
constexpr int kBrowse = 1418;
constexpr int kNotFound = 1419;
constexpr int kSelected = 1420;

/// The replacement for a font, or nothing. Without a script no dialog may open.
template <class... Scripts>
std::optional<CString> ask(const char* font, Scripts... scripts) {
    const std::string untouched(CReplaceFontSettings::kPathBufferSize, '?');
    std::string buffer = untouched;
    if (runDialog([&] { return g_replaceFontSettings.askReplacement(font, buffer.data()); }, scripts...))
        return buffer.c_str();
    CHECK(buffer == untouched);
    return std::nullopt;
}

Script chooseListedFile(int position) {
    return [position](Dialog& d) {
        d.select(kFiles, position);
        d.click(IDOK);
    };
}

/// Two folders on the search path, so that the unsorted lists have a known order.
struct FontFolders {
    FontFolders() { TqUI::g_searchPaths.getPaths() = {first.path(), second.path()}; }

    TempFolder first, second;
};

} // namespace

TEST_CASE_FIXTURE(FontFolders, "the file chosen for a missing font is remembered while it exists") {
    const CString txt = writeTextFont(first, "txt.shx");
    const CString big = writeBigFont(second, "big.shx");

    CHECK(ask("lost.shx", pressButton(IDCANCEL)) == std::nullopt);
    CHECK(ask("C:\\fonts\\lost.shx", [&](Dialog& d) {
              CHECK(d.text(kNotFound) == "Font not found : lost.shx");
              CHECK(d.items(kFiles) == CStringArray{"txt.shx", "big.shx"});
              CHECK(d.text(kSelected) == "");
              CHECK_FALSE(d.isEnabled(IDOK));
              d.select(kFiles, 1);
              CHECK(d.text(kSelected) == "Selected font: " + big);
              d.click(IDOK);
          }) == big);
    CHECK(ask("D:\\LOST.SHX") == big);

    REQUIRE(DeleteFileA(big));
    CHECK(ask("lost.shx", chooseListedFile(0)) == txt);
    writeBigFont(second, "big.shx");
    g_replaceFontSettings.useReplaceFont = true;
    CHECK(ask("lost.shx") == txt);
}

TEST_CASE_FIXTURE(FontFolders,
                  "the missing and the chosen font follow their labels after a blank in any language") {
    const CString big = writeBigFont(first, "big.shx");
    const TempFolder folder;
    const CString trimmed = folder.write("trimmed.lan", "Trimmed\nFontReplaceFontNotFount=Missing:  \n"
                                                        "FontReplaceSelFont=Chosen:\n");
    constexpr std::string_view kKeptBlanks = "FontReplaceFontNotFount=Missing: \nFontReplaceSelFont=Chosen: ";
    struct Case {
        const char* language;
        std::function<bool()> load;
        const char* notFound;
        const char* selected;
    };
    const Case cases[] = {
        {"none", [] { return InitLanguageBufferDLL("", 0); }, "Font not found : ", "Selected font: "},
        {"english.lan", [] { return InitLanguageDLL(getFileDriveDir(fx::programPath()) + "english.lan"); },
         "Font not found : ", "Selected font: "},
        {"a file, which drops the last blanks", [&] { return InitLanguageDLL(trimmed); },
         "Missing: ", "Chosen: "},
        {"a buffer, which keeps them",
         [&] { return InitLanguageBufferDLL(kKeptBlanks.data(), static_cast<int>(kKeptBlanks.size())); },
         "Missing: ", "Chosen: "},
    };
    for (const Case& test : cases) {
        const CString language = test.language;
        CAPTURE(language);
        REQUIRE(test.load());
        ask("lost.shx", [&](Dialog& d) {
            CHECK(d.text(kNotFound) == CString(test.notFound) + "lost.shx");
            d.select(kFiles, 0);
            CHECK(d.text(kSelected) == test.selected + big);
            d.click(IDCANCEL);
        });
    }
}

TEST_CASE_FIXTURE(FontFolders, "a file that the user browses for must exist, and joins the end of the list") {
    writeTextFont(first, "txt.shx");
    const TempFolder elsewhere;
    const CString found = writeTextFont(elsewhere, "found.shx");
    char previous[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, previous);
    const fx::ScopeExit goBack([&] { SetCurrentDirectoryA(previous); });

    CHECK(ask("lost.shx", [&](Dialog& d) {
              d.click(kBrowse, pressButton(IDCANCEL));
              d.click(kBrowse, [&](Dialog& browser) {
                  browser.click(IDOK, pressButton(IDOK)); // The missing font's name is on offer.
                  chooseFile(found)(browser);
              });
              CHECK(d.items(kFiles) == CStringArray{"txt.shx", "found.shx"});
              CHECK(d.selection(kFiles) == 1);
              d.click(IDOK);
          }) == found);
}

TEST_CASE_FIXTURE(FontFolders, "replacing all missing fonts saves the fonts and ends the questions") {
    writeTextFont(first, "mono.shx");
    writeTextFont(second, "txt.shx");
    writeBigFont(first, "big.shx");
    g_replaceFontSettings.bigFontFile = "big";
    g_replaceFontSettings.trueTypeFont = "Liberation Serif";

    CHECK(ask("lost.shx", [](Dialog& d) {
              d.check(kReplaceAll);
              CHECK(d.isEnabled(IDOK));
              d.select(kSmallFonts, 1);
              d.check(kTrueTypeOnly);
              d.select(kFiles, 0);
              CHECK((d.isChecked(kReplaceAll) && d.isChecked(kTrueTypeOnly)));
              d.click(IDOK);
          }) == std::nullopt);
    CHECK(g_replaceFontSettings.useReplaceFont);
    CHECK(ask("lost.shx") == std::nullopt);

    CReplaceFontSettings saved;
    saved.loadFromRegistry();
    CHECK(saved.onlyUseTTF);
    // The first item of a list of SHX fonts counts as no choice.
    CHECK(CStringArray{saved.smallFontFile, saved.bigFontFile, saved.trueTypeFont} ==
          CStringArray{"txt", "", "Liberation Serif"});
}

TEST_CASE_FIXTURE(FontFolders, "a stored font is selected by its whole name before its beginning") {
    writeTextFont(first, "txt2.shx");
    for (const char* name : {"txt.shx", "txt.old.shx", "mono.shx"})
        writeTextFont(second, name);
    const std::pair<const char*, const char*> cases[] = {
        {"TXT", "txt"}, {"txt.old", "txt.old"}, {"C:\\a\\txt.shx", "txt"}, {"mo", "mono"}, {"other", "txt2"},
    };
    for (const auto& [stored, shown] : cases) {
        g_replaceFontSettings.smallFontFile = stored;
        ask("lost.shx", [&](Dialog& d) {
            CHECK(d.text(kSmallFonts) == shown);
            d.click(IDCANCEL);
        });
    }
}

TEST_CASE("a replacement whose path does not fit the buffer is no answer") {
    const TempFolder folder;
    writeTextFont(folder, CString(std::string(100, 'n') + ".shx"));
    CString detour = folder.path();
    while (detour.GetLength() < MAX_PATH - 50)
        detour += "\\.";
    TqUI::g_searchPaths.getPaths() = {detour};
    CHECK(ask("lost.shx", chooseListedFile(0)) == std::nullopt);
}
