// Real files and folders whose names end in a character that has a backslash as its trail byte.
#include "support/dialog_driver.h"
#include "support/locales.h"
#include "support/temp_folder.h"
#include "support/test.h"
#include "tqio/test_drawing.h"

#include <tqui/conversion_log.h>
#include <tqui/export_selection.h>
#include <tqui/language.h>
#include <tqui/library.h>
#include <tqui/pen_sets.h>
#include <tqui/search_paths.h>
#include <tqui/watermark.h>

#include <fx/handle.h>

using namespace std::string_literals;

namespace {

enum {
    kManagerNew = 1017,
    kEditorText = 1018,
    kEditorOk = 1046,
    kManagerSave = 1158,
    kPenFileBrowse = 1360,
    kPenFileSets = 1356,
    kPenExport = 1353,
    kPenImport = 1354,
    kLogList = 1009,
    kLogText = 1082,
    kFontsSmall = 1423,
    kExportDrawings = 1060
};

/// Other code pages have no such character, and run the same steps with a plain name.
struct NamedFolder {
    NamedFolder() { REQUIRE(CreateDirectoryA(folder, nullptr)); }
    /// A file dialog moves into the folder, which could then not be deleted.
    ~NamedFolder() { SetCurrentDirectoryA(samplePath("")); }

    // For the name "ab" and ".lan" this gives folder\ab\ab.lan, so the special character stands
    // both before a separator and before the extension. Code that looks for the last backslash
    // byte by byte would split the path inside that character.
    CString path(const char* extension) const { return folder + '\\' + name + extension; }

    CString write(const char* extension, std::string_view bytes) const {
        writeFile(path(extension), bytes);
        return path(extension);
    }

    // The order of these members matters: folder is built from name and root, which have to be
    // initialised before it, and the constructor's body then creates the directory.
    const CString name = isDoubleByteRun() ? "a" + kEndsInBackslashByte : "ab";
    const TempFolder root;
    const CString folder = root.path(name);
};

} // namespace

TEST_CASE_FIXTURE(NamedFolder, "a language file is read from a double-byte path") {
    // Two characters in either run: "ab", or an "a" and a character of two bytes. It shows that
    // the code page really takes those bytes as one character.
    CHECK(fx::toWide(name.View()).size() == 2);
    // The n after the name is deliberate: read byte by byte, the trail byte and the n look like
    // the escape for a line break. The value has to come back unchanged.
    CHECK(InitLanguageDLL(write(".lan", ("Key=" + name + "n").View())));
    CHECK(ReadLanguageTextDLL("Key", "") == name + "n");
}

TEST_CASE_FIXTURE(NamedFolder, "watermarks are saved to a double-byte path and read from it") {
    runDialog([] { createWaterMarkSetting(true); },
              [&](Dialog& manager) {
                  manager.click(kManagerNew, [](Dialog& editor) {
                      editor.paste(kEditorText, "DRAFT");
                      editor.click(kEditorOk);
                  });
                  manager.click(kManagerSave, chooseFile(path(".wmk")));
                  manager.click(IDCANCEL);
              });

    // Read after the manager has closed, so this depends on the file that was saved.
    const WaterMarkHandle marks = createWaterMarkSettingFromFile(path(".wmk"));
    CHECK(marks);
    releaseWaterMarkSetting(marks);
}

TEST_CASE_FIXTURE(NamedFolder,
                  "a pen set with a double-byte name goes through a file on a double-byte path") {
    TqUI::PrintPenSet& pens = TqUI::g_printPenSet;
    const auto current = fx::scopedValue(pens.getCurPenWidthColorName(), CString());
    pens.SaveColorSetsToName(name);
    // One script serves both ways, as export and import offer the same controls. In each the file
    // must list exactly the one set.
    const auto transfer = [&](Dialog& sets) {
        sets.click(kPenFileBrowse, chooseFile(path(".qps")));
        CHECK(sets.items(kPenFileSets) == CStringArray{name});
        sets.click(IDOK);
    };
    runDialog(showSetPenDialog, [&](Dialog& d) {
        d.click(kPenExport, transfer);
        // With the set deleted between export and import, only the file can bring it back.
        pens.DeleteColorSets(name);
        d.click(kPenImport, transfer);
        d.click(IDCANCEL);
    });

    CStringArray stored;
    pens.ReadAllPenColorSetsName(stored);
    CHECK(stored == CStringArray{name});
}

TEST_CASE_FIXTURE(NamedFolder, "logs are kept in a double-byte subfolder") {
    // The process id keeps test programs that run at the same time out of each other's folder.
    const CString top = CString::Format("TqUITests-%lu", GetCurrentProcessId());
    // Logs go below the application data folder, which the temporary folder does not cover, so
    // they are removed here, even after a failed check.
    const fx::ScopeExit tidy([&] { deleteFolder(getAppDataPath() + ("\\" + top)); });
    // The name is used twice, to have the special character before a separator and at the very
    // end.
    const CString subfolder = top + '\\' + name + '\\' + name;

    CHECK(saveLogFile(subfolder, "Done", 4));
    runDialog([&] { showLog(subfolder); },
              [](Dialog& d) {
                  d.select(kLogList, 0);
                  CHECK(d.text(kLogText) == "Done");
                  d.click(IDOK);
              });
}

TEST_CASE_FIXTURE(NamedFolder, "fonts are found in a double-byte search directory") {
    // The suffix s keeps the zero bytes inside the literal; a plain literal would end at the first
    // one, and the file would lack the font's name.
    write(".shx", std::string(25, 's') + "\1\0\0\0\0\0Name\0\x15\7\0"s);
    const auto listed = fx::scopedValue(TqUI::g_searchPaths.getPaths(), CStringArray{folder, "C:\\"});
    // Writing the list and reading it again takes the folder's name through the registry before
    // the fonts are looked up.
    TqUI::g_searchPaths.writeToRegistry();
    TqUI::g_searchPaths.readFromRegistry();

    runDialog([] { showSearchManager(nullptr); },
              [&](Dialog& d) {
                  CHECK(fx::containsNoCase(d.items(kFontsSmall), name));
                  d.click(IDCANCEL);
              });

    const int missing = getNeededResource(0, nullptr);
    openDxf({"TABLES|0|STYLE|3|" + std::string(name)});
    // The style in the drawing names the font without a folder. The number stays as it was because
    // the font is found through the search path.
    CHECK(getNeededResource(0, nullptr) == missing);
}

TEST_CASE_FIXTURE(NamedFolder, "a drawing on a double-byte path is read, with its preview") {
    AdvancedExportParam batch;
    batch.addTailOrThrow().setPath(tq_A2U(write(".dxf", fileContents(samplePath("floor_plan.dxf")))));
    bool useLayerOptions = false;
    AdvancedExportParam* chosen =
        runDialog([&] { return createAdvancedExportParam(&batch, false, &useLayerOptions); },
                  [&](Dialog& d) {
                      // The full path has to appear unaltered; one cut at the trail byte would
                      // differ.
                      CHECK(d.items(kExportDrawings) == CStringArray{path(".dxf")});
                      d.select(kExportDrawings, 0);
                      d.click(IDOK);
                  });
    REQUIRE(chosen);
    CHECK(chosen->getAt(0)->layouts.getCount() > 1);
    CHECK(chosen->getAt(0)->previewSize > 0);
    releaseAdvancedExportParam(chosen);
}
