#include "dialogs/sel_lan_dlg.h"
#include "settings/registry_root.h"
#include "support/dialog_driver.h"
#include "support/temp_folder.h"
#include "support/test.h"
#include "util/files.h"

#include <fx/registry.h>
#include <tqui/language.h>

namespace {

constexpr int kList = 1230;
constexpr int kCurrent = 1233;

struct Chooser {
    int run(const Script& script) const {
        CSelLanDlg dialog;
        dialog.m_folder = folder.path("");
        return runDialog([&] { return dialog.DoModal(); }, script);
    }

    static CRegKey key() { return CRegKey::create(g_registryRoot + "Language"); }

    TempFolder folder;
};

} // namespace

TEST_CASE_FIXTURE(Chooser, "the chosen language is stored, loaded and selected the next time") {
    folder.write("blank.lan", "\r\n");
    folder.write("English.lan", "English (UK)\r\n");
    folder.write("german.lan", "\r\n\r\nDeutsch\r\nSetLanDlgCaption=Sprache\r\n");
    folder.write("readme.txt", "No language");

    CHECK(run([](Dialog& d) {
              const CStringArray names = d.items(kList);
              REQUIRE(names.size() == 2);
              CHECK(d.text(kCurrent) == "English (UK)");
              d.select(kList, 1 - d.selection(kList));
              CHECK(d.text(kCurrent) == "Deutsch");
              d.click(IDOK);
          }) == IDOK);
    CHECK(key().readString("LanguageFileName") == CString("german.lan"));

    key().writeString("LanguageFileName", "D:\\elsewhere\\GERMAN.LAN");
    run([](Dialog& d) {
        CHECK(d.title() == "Sprache");
        CHECK(d.text(kCurrent) == "Deutsch");
        d.click(IDCANCEL);
    });
}

TEST_CASE_FIXTURE(Chooser, "without a language to choose, nothing is stored or loaded") {
    run([](Dialog& d) {
        CHECK_FALSE(d.isEnabled(IDOK));
        CHECK(d.text(kCurrent) == "English");
        d.click(IDCANCEL);
    });

    folder.write("german.lan", "Deutsch\nOkCaption=Gut");
    CHECK(run([](Dialog& d) {
              CHECK(d.selection(kList) == -1);
              CHECK(d.text(kCurrent) == "");
              d.click(IDOK);
          }) == IDCANCEL);
    CHECK_FALSE(key().hasValue("LanguageFileName"));
    CHECK(CString(ReadLanguageTextDLL("OkCaption", "Ok")) == "Ok");
}

TEST_CASE("languages are looked for beside the program") {
    CHECK(isExistingFile(CSelLanDlg().m_folder + "unit_tests.exe"));
}
