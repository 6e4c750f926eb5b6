// What holds for every dialog of the library.
#include "frame/dialog_catalog.h"
#include "support/display.h"
#include "support/layout_check.h"
#include "support/leaks.h"
#include "support/temp_folder.h"
#include "support/test.h"
#include "util/directory_search.h"
#include "util/file_text.h"
#include "util/paths.h"

#include <fx/app.h>
#include <fx/dialog.h>
#include <tqui/language.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

/// The templates of the tests themselves lie in the same module, from this id on.
constexpr int kFirstTestTemplate = 30000;

// A named function, since Win32 calls it with its own convention, which on i686 no lambda has.
BOOL CALLBACK collectTemplateId(HMODULE, LPCSTR, LPSTR name, LONG_PTR found) {
    reinterpret_cast<std::set<int>*>(found)->insert(LOWORD(name));
    return TRUE;
}

std::set<int> templateIds() {
    std::set<int> ids;
    EnumResourceNamesA(AfxGetResourceHandle(), RT_DIALOG, collectTemplateId,
                       reinterpret_cast<LONG_PTR>(&ids));
    ids.erase(ids.lower_bound(kFirstTestTemplate), ids.end());
    return ids;
}

std::set<int> controlIds(HWND dialog) {
    std::set<int> ids;
    for (HWND control = nullptr; (control = FindWindowExA(dialog, control, nullptr, nullptr));)
        ids.insert(GetDlgCtrlID(control));
    return ids;
}

bool isMadeFrom(HWND dialog, int templateId) {
    CDialog bare(templateId);
    CWnd parent;
    parent.CreateEx(0, "Static", "", 0, {}, nullptr);
    REQUIRE(bare.Create(templateId, &parent));
    return std::ranges::includes(controlIds(dialog), controlIds(bare));
}

CString languageFile(const char* name) {
    return getFileDriveDir(fx::programPath()) + name;
}

CString englishFile() {
    return languageFile("english.lan");
}

/// English with 30% more characters in each text: its own letters and blanks once more.
void loadLongerLanguage() {
    const CStringArray lines = readTextLines(englishFile()).value();
    CString language;
    for (const CString& line : lines) {
        const std::string_view text = line.View().substr(line.Find('=') + 1);
        std::string more;
        std::ranges::copy_if(text, std::back_inserter(more),
                             [](unsigned char c) { return c == ' ' || std::isalpha(c); });
        language += line + CString(more.c_str()).Left(static_cast<int>(text.size() + 2) / 3) + "\n";
    }
    const TempFolder folder;
    REQUIRE(InitLanguageDLL(folder.write("longer.lan", language.View())));
}

/// The languages that ship: the files that lie beside the program.
CStringArray shippedLanguages() {
    CStringArray names;
    for (const auto& entry : CDirectorySearch(languageFile("*.lan")))
        names.emplace_back(entry.cFileName);
    return names;
}

/// The character that Alt and a key reach in a text, in upper case; empty for none. "&&" shows one "&".
CString altKey(const CString& text) {
    for (int i = 0; i + 1 < text.GetLength(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] != '&')
            return text.Mid(i + 1, static_cast<int>(fx::characterLength(text.View(), i + 1))).MakeUpper();
        ++i;
    }
    return {};
}

/// Buttons of every kind, group boxes among them, and labels, which hand the focus to the field after them.
bool takesAltKey(HWND control) {
    char name[64] = {};
    GetClassNameA(control, name, sizeof name);
    const LONG style = GetWindowLongA(control, GWL_STYLE);
    const LONG type = style & SS_TYPEMASK;
    const bool isLabel =
        (type <= SS_RIGHT || type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP) && !(style & SS_NOPREFIX);
    return CString(name).EqualsNoCase(WC_BUTTONA) || (CString(name).EqualsNoCase(WC_STATICA) && isLabel);
}

/// The print dialog's own English texts give copies and the current layout the same key, and keep it.
bool isKnownClash(const CString& one, const CString& other) {
    const std::set<CString> pair{"Print &Copies", "&Current Layout"};
    return one != other && pair.contains(one) && pair.contains(other);
}

/// Each pair of visible controls of the dialog that Alt and the same key reach, with the key, and each that
/// Alt and the space bar reach: a lone "&" before a blank was meant to be shown.
CStringArray altKeyFaults(HWND dialog) {
    std::map<CString, CStringArray> texts;
    for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        const CString text = fx::windowText(control);
        if (IsWindowVisible(control) && takesAltKey(control) && !altKey(text).IsEmpty())
            texts[altKey(text)].push_back(text);
    }
    CStringArray faults;
    for (const CString& text : texts[" "])
        faults.push_back("a blank: \"" + text + "\"");
    for (const auto& [key, sharing] : texts)
        for (size_t i = 0; i < sharing.size(); ++i)
            for (size_t j = i + 1; j < sharing.size(); ++j)
                if (!isKnownClash(sharing[i], sharing[j]))
                    faults.push_back(CString::Format("%s: \"%s\" and \"%s\"", key.GetString(),
                                                     sharing[i].GetString(), sharing[j].GetString()));
    return faults;
}

} // namespace

TEST_CASE("the catalog holds every dialog template") {
    std::set<int> unlisted = templateIds();
    for (const CatalogEntry& entry : dialogCatalog())
        CHECK_MESSAGE(unlisted.erase(entry.templateId) == 1, CString(entry.name));
    CHECK(std::vector(unlisted.begin(), unlisted.end()) == std::vector<int>{});
}

TEST_CASE("the English file beside the program gives back the texts that need escapes") {
    REQUIRE(InitLanguageDLL(englishFile()));
    CHECK(CString(ReadLanguageTextDLL("ImportPenSetsOverWritePrompt", "")) ==
          "The pen sets \"%s\" already exists, overwrite it?");
    CHECK(CString(ReadLanguageTextDLL("PenWidthSetsWarining", "")) ==
          "there must be at least one sets!\nCan't delete this sets!");
}

TEST_CASE("every dialog is laid out soundly at the DPI of the run") {
    REQUIRE(screenDpi() == requestedDpi());
    SUBCASE("in English") {}
    SUBCASE("in German") {
        REQUIRE(InitLanguageDLL(languageFile("german.lan")));
    }
    SUBCASE("in a language of longer texts") {
        loadLongerLanguage();
    }
    for (const CatalogEntry& entry : dialogCatalog()) {
        CAPTURE(CString(entry.name));
        entry.show([&](Dialog& d) {
            CHECK(layoutFaults(d.handle()) == CStringArray{});
            CHECK(isMadeFrom(d.handle(), entry.templateId));
        });
    }
}

TEST_CASE("every list of every dialog shows its headings whole, at the screen's DPI") {
    REQUIRE(screenDpi() == requestedDpi());
    SUBCASE("in English") {}
    SUBCASE("in German") {
        REQUIRE(InitLanguageDLL(languageFile("german.lan")));
    }
    SUBCASE("in a language of longer texts") {
        loadLongerLanguage();
    }
    for (const CatalogEntry& entry : dialogCatalog()) {
        CAPTURE(CString(entry.name));
        entry.show([](Dialog& d) { CHECK(cutHeadings(d.handle()) == CStringArray{}); });
    }
}

TEST_CASE("no dialog leaves a GDI object or a window behind") {
    for (const CatalogEntry& entry : dialogCatalog()) {
        CAPTURE(CString(entry.name));
        const auto openAndClose = [&] { entry.show([](Dialog&) {}); };
        openAndClose();
        const int windows = countWindows();
        CHECK(leakedGdiObjects(openAndClose) == 0);
        CHECK(countWindows() == windows);
    }
}

TEST_CASE("no two visible controls of a dialog share an Alt key, and none has a blank for one, in any "
          "language that ships") {
    const CStringArray languages = shippedLanguages();
    REQUIRE(languages.size() >= 2);
    for (const CString& language : languages) {
        REQUIRE(InitLanguageDLL(languageFile(language)));
        for (const CatalogEntry& entry : dialogCatalog()) {
            CAPTURE(language);
            CAPTURE(CString(entry.name));
            entry.show([](Dialog& d) { CHECK(altKeyFaults(d.handle()) == CStringArray{}); });
        }
    }
}
