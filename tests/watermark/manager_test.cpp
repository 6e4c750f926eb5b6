/*
 * Drives the manager dialog with scripts that click, type and answer message boxes, then compares
 * the list in memory, the controls and the raw registry values. A test first stores a list, runs
 * the dialog over it modally, and looks at the registry once the dialog has closed. The later
 * tests damage the stored key beforehand to pin down what OK may rewrite: an unchanged list is not
 * written, and a changed one leaves foreign values alone. Values are named by position and field,
 * such as "1-Text", so deleting a watermark means renaming those behind it.
 */
#include "fixtures.h"

#include "resources/watermark_ids.h"
#include "support/dialog_driver.h"
#include "support/layout_check.h"
#include "support/leaks.h"
#include "support/locales.h"
#include "support/pixel_canvas.h"
#include "support/registry_snapshot.h"
#include "support/temp_folder.h"
#include "watermark/watermark_list_dlg.h"

#include <tqui/cursors.h>
#include <tqui/watermark.h>

#include <fx/file.h>
#include <fx/registry.h>

namespace {

// Has to be the key the watermark functions themselves use, since the tests edit and compare its
// raw values directly.
const CString kKey = "Software\\Korvane\\Common\\WaterMark";

// The base of the tests that need the dialog object itself, which lets them reach the list while
// the script runs and after the dialog has closed. `manager` has to stay declared before `list`,
// which is bound to it.
struct Manager {
    CWatermarkListDlg manager;
    WaterMarkList& list = manager.watermarks();

    // Replaces the stored list before loading it, so nothing from an earlier test gets in, and
    // returns what DoModal gave.
    int run(std::initializer_list<WaterMarkSettings> stored, const Script& script) {
        writeWaterMarksToRegistry(listOf(stored));
        manager.loadFromRegistry();
        return runDialog([&] { return manager.DoModal(); }, script);
    }
};

// Reads the registry afresh, so it shows what was saved and not what the dialog holds in memory.
CStringArray storedNames() {
    WaterMarkList stored;
    readWaterMarksFromRegistry(stored);
    return namesOf(stored);
}

Script editText(const char* text, int button) {
    // Captures the pointer and not the characters, so the text has to outlive the script, as a
    // literal does.
    return [=](Dialog& editor) {
        editor.paste(IDC_WM_TEXT, text);
        editor.click(button);
    };
}

/// Stores the watermarks A, B, C and D, named by their texts as the editor names them, then lets `damage`
/// change the key.
void storeFourAnd(const std::function<void(const CRegKey&)>& damage) {
    writeWaterMarksToRegistry(listOf({{.Name = "A", .Text = "A"},
                                      {.Name = "B", .Text = "B"},
                                      {.Name = "C", .Text = "C"},
                                      {.Name = "D", .Text = "D"}}));
    damage(CRegKey::openForWriting(kKey));
}

/// Shows the manager over the stored list, as the host does.
void runManager(const Script& script) {
    // Creating a handle with true shows the manager and returns after it closes; the handle is
    // released at once, as only the stored list matters here.
    releaseWaterMarkSetting(runDialog([] { return createWaterMarkSetting(true); }, script));
}

int previewPixels(Dialog& d, COLORREF color) {
    return PixelCanvas(d.item(IDC_WMLIST_PREVIEW)).count(color);
}

} // namespace

TEST_CASE_FIXTURE(Manager, "New starts from the preview page, and adds only what the editor confirms") {
    const int result = run({}, [](Dialog& d) {
        CHECK(d.title() == "Watermark manager");
        CHECK(layoutFaults(d.handle()) == CStringArray{});
        // The cancelled editor must add nothing: the buttons that need a watermark, OK among them,
        // stay disabled.
        d.click(IDC_WMLIST_NEW, editText("dropped", IDCANCEL));
        for (const int id : {IDC_WMLIST_MODIFY, IDC_WMLIST_DELETE, IDC_WMLIST_SAVE, IDOK})
            CHECK_FALSE(d.isEnabled(id));

        d.select(IDC_WMLIST_PAGE_SIZE, 12);
        CHECK(d.text(IDC_WMLIST_UNIT) == "MM");
        // Changing the unit converts the size shown. This entry is the pixel unit, as the settings
        // compared at the end show.
        d.select(IDC_WMLIST_UNIT, 2);
        CHECK(d.text(IDC_WMLIST_PAGE_SIZE) == "595 x 841");
        // A size typed by hand, which New must hand on to the watermark: it ends up as PageWidth
        // 600 and PageHeight 400.
        d.type(IDC_WMLIST_PAGE_SIZE, "600 x 400");
        d.click(IDC_WMLIST_NEW, editText("kept", IDC_WM_OK));
        CHECK(d.items(IDC_WMLIST_NAMES) == CStringArray{"kept"});
        CHECK(previewPixels(d, WaterMarkSettings().Color) > 0);
        CHECK(d.cursorOver(IDC_WMLIST_PREVIEW) == TqUI::g_cursor[TqUI::Cursor::kPointingHand]);
        d.click(IDOK);
    });
    CHECK(result == IDOK);
    CHECK(storedNames() == CStringArray{"kept"});
    // The name follows from the text typed in the editor, and fields not listed here must still
    // have their defaults.
    CHECK(
        settingsOf(*list.getAt(0)) ==
        WaterMarkSettings{
            .Name = "kept", .Text = "kept", .Unit = LengthUnit::Pixel, .PageWidth = 600, .PageHeight = 400});
}

TEST_CASE_FIXTURE(Manager, "the preview page is shown and typed with the decimal separator") {
    run({}, [](Dialog& d) {
        d.type(IDC_WMLIST_PAGE_SIZE, withLocalSeparator("8.5 x 11.25"));
        // Leaves the size box before the unit changes, as a user would on the way to the unit
        // list.
        d.focus(IDC_WMLIST_UNIT);
        d.select(IDC_WMLIST_UNIT, 1);
        // Inches become millimetres: 8.5 * 25.4 = 215.90 and 11.25 * 25.4 = 285.75.
        CHECK(d.text(IDC_WMLIST_PAGE_SIZE) == withLocalSeparator("215.90 x 285.75"));
        d.click(IDCANCEL);
    });
}

TEST_CASE_FIXTURE(Manager, "Modify and Delete work on the selection, and Cancel stores nothing") {
    const WaterMarkSettings a{.Name = "a", .Text = "DRAFT", .Mode = WaterMarkPosition::Tile, .Angle = 30};
    const WaterMarkSettings b{.Name = "b", .Text = "~filename~", .Color = colors::kBlue};
    run({a, b, {.Name = "c"}}, [&](Dialog& d) {
        d.select(IDC_WMLIST_NAMES, 1);
        d.click(IDC_WMLIST_MODIFY, editText("changed", IDCANCEL));
        // Compares the whole of the settings, so the cancelled editor may not have touched any
        // field, nor the outline built from them.
        CHECK(settingsOf(*list.getAt(1)) == b);
        CHECK(list.getAt(1)->outlineText() == "[filename]");

        // The double click opens the editor modally, so the mouse call returns only when the
        // editor has closed. The nested runDialog supplies the script that closes it.
        runDialog(
            [&] {
                d.mouse(IDC_WMLIST_NAMES, {5, 3},
                        {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP});
            },
            editText("z", IDC_WM_OK));
        CHECK(d.items(IDC_WMLIST_NAMES) == CStringArray{"z", "b", "c"});

        d.select(IDC_WMLIST_NAMES, 1);
        d.click(IDC_WMLIST_DELETE, messageBox("Are you sure to delete the item ?", IDNO));
        // Answering No keeps the watermark, and the preview still shows its blue; after Yes no
        // blue is left.
        CHECK(previewPixels(d, colors::kBlue) > 0);
        d.click(IDC_WMLIST_DELETE, pressButton(IDYES));
        CHECK(previewPixels(d, colors::kBlue) == 0);
        CHECK(d.items(IDC_WMLIST_NAMES) == CStringArray{"z", "c"});
        CHECK(namesOf(list) == CStringArray{"z", "c"});
        // Nothing is selected after the deletion, so there is nothing for the button to work on.
        CHECK_FALSE(d.isEnabled(IDC_WMLIST_DELETE));
        d.click(IDCANCEL);
    });
    // The list in memory had become "z" and "c", but Cancel leaves the three as they were stored.
    CHECK(storedNames() == CStringArray{"a", "b", "c"});
}

TEST_CASE_FIXTURE(Manager, "the manager saves and loads files, and reports both failures") {
    const TempFolder folder;
    const CString foreign = folder.write("foreign.wmk", "something else");
    run({{.Name = "a"}, {.Name = "b"}}, [&](Dialog& d) {
        // Chosen without an extension; the file is read back further down as set.wmk.
        d.click(IDC_WMLIST_SAVE, chooseFile(folder.path("set")));

        const CString taken = folder.path("taken.wmk");
        // Declared outside the script so that it stays open, and keeps hold of the file, while the
        // manager tries to save.
        CFile other;
        const Script chooseAndBeForestalled = [&](Dialog& chooser) {
            // The file is taken only after it has been chosen, so it is the saving that fails and
            // not the choice.
            chooseFile(taken)(chooser);
            REQUIRE(other.Open(taken, CFile::modeWrite | CFile::modeCreate));
        };
        d.click(IDC_WMLIST_SAVE, chooseAndBeForestalled, messageBox("Saving file failed: " + taken));

        // A file cut in its second watermark still gives the first.
        const std::string whole = fileContents(folder.path("set.wmk"));
        const CString cut = folder.write("cut.wmk", whole.substr(0, whole.size() - 3));
        d.click(IDC_WMLIST_LOAD, chooseFile(cut), messageBox("Loading file failed: " + cut));
        // The failure is reported and the list is still replaced by what could be read.
        CHECK(d.items(IDC_WMLIST_NAMES) == CStringArray{"a"});

        // Loading replaces the list and doesn't append to it, or "a" would appear twice.
        d.click(IDC_WMLIST_LOAD, chooseFile(folder.path("set.wmk")));
        CHECK(d.items(IDC_WMLIST_NAMES) == CStringArray{"a", "b"});
        d.click(IDOK);
    });
}

TEST_CASE("a file that gives no watermark leaves the manager's list as it was") {
    const TempFolder folder;
    const CString foreign = folder.write("foreign.wmk", "something else");
    const CString empty = folder.path("empty.wmk");
    // A file written from an empty list is well formed, so loading it brings up no message, unlike
    // the foreign file. Neither may clear the list.
    REQUIRE(writeWaterMarksToFile(WaterMarkList(), empty));
    writeWaterMarksToRegistry(listOf({{.Name = "A", .Text = "A"}, {.Name = "B", .Text = "B"}}));
    runManager([&](Dialog& d) {
        d.click(IDC_WMLIST_LOAD, chooseFile(foreign), messageBox("Loading file failed: " + foreign));
        d.click(IDC_WMLIST_LOAD, chooseFile(empty));
        CHECK(d.items(IDC_WMLIST_NAMES) == CStringArray{"A", "B"});
        d.click(IDC_WMLIST_NEW, editText("n", IDC_WM_OK));
        d.click(IDOK);
    });
    CHECK(storedNames() == CStringArray{"A", "B", "n"});
}

TEST_CASE("a watermark whose text is stored to be expanded keeps that type when it moves up") {
    // Only the text changes, and the name stays "B", so the names can still be checked at the end.
    storeFourAnd([](const CRegKey& key) { key.writeString("1-Text", "B %USERNAME%", REG_EXPAND_SZ); });
    runManager([](Dialog& d) {
        d.select(IDC_WMLIST_NAMES, 0);
        d.click(IDC_WMLIST_DELETE, pressButton(IDYES));
        d.click(IDOK);
    });
    auto values = snapshotOf(kKey)[kKey];
    // B has moved from position 1 to 0 with its type and the unexpanded %USERNAME%, while C, now
    // at 1, has its plain type and hasn't inherited the other.
    CHECK(values["0-Text"] == textValue("B %USERNAME%", REG_EXPAND_SZ));
    CHECK(values["1-Text"] == textValue("C"));
    CHECK(storedNames() == CStringArray{"B", "C", "D"});
}

TEST_CASE("OK in the manager over the list as it was read leaves the stored list as it was") {
    // Makes differences that a rewrite of the list would lose: an unusual number, a string of the
    // expanding type, values that belong to no watermark field, and a subkey.
    const auto besides = [](const CRegKey& key) {
        key.writeDword("3-Fill", 0x100);
        key.writeString("3-Font", "Arial", REG_EXPAND_SZ);
        key.writeDword("Version", 3);
        key.writeString("0-Comment", "kept");
        CRegKey::create(kKey + "\\Old").writeString("0-Name", "old");
    };
    const Script nothing = [](Dialog&) {};
    const struct {
        const char* what;
        std::function<void(const CRegKey&)> damage;
        Script beforeOk;
    } cases[] = {
        {"an incomplete watermark in the middle", [](const CRegKey& key) { key.deleteValue("1-Text"); },
         nothing},
        {"a value of another type in the middle",
         [](const CRegKey& key) { key.writeString("2-Margin", "36"); }, nothing},
        {"values stored otherwise than a save would, and others besides the list", besides, nothing},
        {"a change made and undone",
         [&](const CRegKey& key) {
             besides(key);
             key.deleteValue("2-Angle");
         },
         [](Dialog& d) {
             // The editor names a watermark after its text, so typing "B" again restores both the
             // name and the text that were read.
             for (const char* text : {"changed", "B"}) {
                 d.select(IDC_WMLIST_NAMES, 1);
                 d.click(IDC_WMLIST_MODIFY, editText(text, IDC_WM_OK));
             }
         }},
        {"a list that another application changed meanwhile", besides,
         [](Dialog&) { CRegKey::openForWriting(kKey).writeString("0-Text", "theirs"); }},
    };
    for (const auto& [what, damage, beforeOk] : cases) {
        SUBCASE(what) {
            storeFourAnd(damage);
            RegistrySnapshot before;
            runManager([&](Dialog& d) {
                beforeOk(d);
                // Taken after the script's own steps and right before OK, so that a change made
                // meanwhile, such as "theirs", belongs to what OK must preserve.
                before = snapshotOf(kKey);
                d.click(IDOK);
            });
            // The inner parentheses make doctest see a plain bool, so it doesn't need to print
            // whole snapshots.
            CHECK((snapshotOf(kKey) == before));
        }
    }
}

TEST_CASE("OK in the manager over a changed list saves it where the read found it, and keeps the rest") {
    // The read takes A and B: C lacks its text, so D behind it is not read either.
    storeFourAnd([](const CRegKey& key) {
        key.deleteValue("2-Text");
        key.writeDword("Version", 3);
    });
    const RegistrySnapshot before = snapshotOf(kKey);
    // Takes a new snapshot at each call, so it shows the registry after the dialog; a name that
    // isn't there gives an empty RegistryValue.
    const auto stored = [&](const char* name) { return snapshotOf(kKey)[kKey][name]; };

    SUBCASE("a watermark deleted: B moves up, and C and D stay as they were") {
        runManager([](Dialog& d) {
            d.select(IDC_WMLIST_NAMES, 0);
            d.click(IDC_WMLIST_DELETE, pressButton(IDYES));
            d.click(IDOK);
        });
        RegistrySnapshot expected = before;
        auto& values = expected[kKey];
        // Builds the expected key by renaming B's values, such as "1-Text" to "0-Text". The loop
        // runs over `before`, so erasing from the copy doesn't disturb it. C and D keep the
        // numbers 2 and 3.
        for (const auto& [name, value] : before.at(kKey)) {
            if (name.Left(2) == "1-") {
                values["0-" + name.Mid(2)] = value;
                values.erase(name);
            }
        }
        CHECK((snapshotOf(kKey) == expected));
    }
    SUBCASE("a watermark added in the place of C: D does not join the list") {
        runManager([](Dialog& d) {
            d.click(IDC_WMLIST_NEW, editText("n", IDC_WM_OK));
            d.click(IDOK);
        });
        CHECK(storedNames() == CStringArray{"A", "B", "n"});
        // The new watermark fills the gap at position 2. Were D's values left at 3, the next read
        // would run on into them, so they have to be gone.
        CHECK(stored("3-Name") == RegistryValue{});
        CHECK(stored("Version") == numberValue(DWORD{3}));
    }
}

TEST_CASE("the watermark dialogs leave no GDI object behind") {
    CHECK(leakedGdiObjects([] {
              // The manager is created and destroyed inside the measured function, so what its
              // destructor releases counts too.
              Manager().run({{.Text = "A"}}, [](Dialog& d) {
                  d.click(IDC_WMLIST_NEW, editText("B", IDC_WM_OK));
                  d.click(IDCANCEL);
              });
          }) == 0);
}
