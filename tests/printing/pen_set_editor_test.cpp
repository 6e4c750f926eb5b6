/*
 * Drives the pen editor through scripts that select, type and click as a user would, then compares
 * three places: what the dialog shows, the global pen table, and the sets stored in the registry.
 * These differ on purpose. Edits of single pens stay in the dialog until OK or until a set is
 * saved, whereas switching, creating, deleting or importing sets takes effect at once and outlasts
 * Cancel. Widths are held in inches whatever unit is shown. Most tests begin with storeSets, which
 * gives each set a different width for pen 1, so that one number tells which set is meant.
 */
#include "controls/inquire_dlg.h"
#include "printing/test_pens.h"
#include "resources/pens_ids.h"
#include "support/fake_tqio.h"
#include "support/leaks.h"
#include "support/temp_folder.h"
#include "support/test.h"
#include "util/number_text.h"

using TqUI::g_printPenSet;

namespace {

// Holds the editor's own choice of unit, apart from the pen sets, which lie under kPenKey.
constexpr const char* kEditorKey = "Software\\korvane\\Quillmark\\PenWidthSet";
constexpr const char* kSaveQuestion = "The pen sets have been modified, do you wanto to save it?";
constexpr const char* kDeleteQuestion = "Are you sure to delete this sets?";
constexpr const char* kFormatError = "Pen sets file format error!";

/// Runs the editor, and after the script ends it with the button.
void editPens(int button, const Script& script) {
    // The result must equal the button, so a script has to leave the editor open. A test that ends
    // it in another way, as with Escape, calls runDialog itself.
    CHECK(runDialog(showSetPenDialog, [&](Dialog& d) {
              script(d);
              d.click(button);
          }) == button);
}

/// Stores the sets "A", "B" and so on with the widths 1, 2 and so on, and makes "A" current.
void storeSets(int count) {
    // With a count of 3 this stores A with width 1, B with 2 and C with 3.
    for (int i = 0; i < count; ++i)
        storeSet(CString() + static_cast<char>('A' + i), i + 1);
    // The name is written before init(), which reads the current set's name from the registry and
    // loads that set's pens.
    CRegKey::create(kPenKey).writeString("CurPenWidthColorSets", "A");
    g_printPenSet.init();
}

Script enterName(CString name) {
    // The name is captured by value because the returned script runs after enterName has ended.
    return [=](Dialog& prompt) {
        prompt.paste(IDC_INPUT_TEXT, name);
        prompt.click(IDOK);
    };
}

Script overwrite(CString name, CInquireDlg::Answer answer) {
    return [=](Dialog& question) {
        // The question repeats the name as it was typed or as it stands in the import file, so "b"
        // is asked about even when the stored set is "B".
        CHECK(question.text(IDC_INQUIRE_QUESTION) ==
              "The pen sets \"" + name + "\" already exists, overwrite it?");
        question.click(answer);
    };
}

} // namespace

TEST_CASE("a width and a destination colour go to every selected pen") {
    g_printPenSet.init();
    // The values are the width, the device width and the colour index. The device width of 6 is
    // there to show that an edit leaves it alone.
    g_penWidths[1] = {0.01, 6, 5};
    editPens(IDOK, [](Dialog& d) {
        CHECK(d.row(IDC_PEN_LIST, 1) == CStringArray{"1", "0.0100", "5"});
        CHECK_FALSE(d.isEnabled(IDC_PEN_WIDTH));
        d.select(IDC_PEN_LIST, 1);
        CHECK(d.text(IDC_PEN_COLOR_NAME) == "Red");
        CHECK(d.pixel(IDC_PEN_DEST_SWATCH, {5, 5}) == RGB(0, 0, 255));

        d.select(IDC_PEN_LIST, {1, 255});
        CHECK(d.text(IDC_PEN_COLOR_NAME) == "Color varies");
        // The sign is dropped: -0.5 becomes 0.5 for both selected pens.
        d.type(IDC_PEN_WIDTH, "-0.5");
        d.click(IDC_PEN_DEST_COLOR, pickColor(2));
        CHECK(d.row(IDC_PEN_LIST, 255) == CStringArray{"255", "0.5", "2"});
        d.click(IDC_PEN_DEST_SWATCH, pickColor(3));
        CHECK(d.text(IDC_PEN_DEST_NAME) == "Green");
        // The list already shows the new width, but the global table keeps 0.01 until OK.
        CHECK(g_penWidths[1].width == 0.01);
    });
    for (const int pen : {1, 255}) {
        CHECK(g_penWidths[pen].width == 0.5);
        CHECK(g_penWidths[pen].colorIndex == 3);
    }
    CHECK(g_penWidths[1].deviceWidth == 6);
    CHECK(g_penWidths[2].width == 0);
    // OK also stores the pens, here under "Default", because no other set was current.
    CHECK(storedWidth("Default") == 0.5);
}

TEST_CASE("selected pens change only by what the user typed or picked") {
    g_printPenSet.init();
    g_penWidths[1] = {0.01, 0, 5};
    g_penWidths[200] = {0.02, 0, 200};
    editPens(IDOK, [](Dialog& d) {
        d.select(IDC_PEN_LIST, 1);
        d.select(IDC_PEN_LIST, {1, 200, 255});
        // Cancelling the colour choice must not spread pen 1's blue, which is still shown, to pens
        // 200 and 255.
        d.click(IDC_PEN_DEST_COLOR, pressButton(IDCANCEL));
        CHECK(d.text(IDC_PEN_DEST_NAME) == "Blue");
        d.focus(IDC_PEN_WIDTH); // Still the width of pen 1, which is not typed.
        d.focus(IDC_PEN_LIST);
        CHECK(d.row(IDC_PEN_LIST, 200) == CStringArray{"200", "0.0200", "200"});
        CHECK(d.row(IDC_PEN_LIST, 255) == CStringArray{"255", "0.0000", "255"});

        d.type(IDC_PEN_WIDTH, "0.0100"); // Typed, even if the same.
        // Leaving the field applies what was typed to the three selected pens and also ends its
        // state as typed. The later visits with pens 1 and 2 selected therefore change nothing,
        // and pen 2 stays at 0.
        d.focus(IDC_PEN_LIST);
        d.focus(IDC_PEN_WIDTH);
        d.select(IDC_PEN_LIST, {1, 2});
        d.focus(IDC_PEN_WIDTH);
        d.focus(IDC_PEN_LIST);
    });
    for (const int pen : {1, 200, 255})
        CHECK(g_penWidths[pen].width == 0.01);
    CHECK(g_penWidths[2].width == 0);
    CHECK(g_penWidths[1].colorIndex == 5);
    CHECK(g_penWidths[200].colorIndex == 200);
    CHECK(g_penWidths[255].colorIndex == 255);
}

TEST_CASE("a width being typed stays with its pen when another row is clicked") {
    editPens(IDCANCEL, [](Dialog& d) {
        d.select(IDC_PEN_LIST, 1);
        d.type(IDC_PEN_WIDTH, "0.5");
        // The click ends the typing and moves the selection together. The width has to reach pen 1
        // before row 3 counts as selected, or pen 3 would get the 0.5.
        d.clickAt(IDC_PEN_LIST, d.cellPoint(IDC_PEN_LIST, 3, 1));
        CHECK(d.selection(IDC_PEN_LIST) == 3);
        CHECK(shownWidth(d, 1) == "0.5");
        CHECK(shownWidth(d, 3) == "0.0000");
    });
}

TEST_CASE("a width that is no number changes no pen, and does not hold up Escape") {
    storeSets(1);
    CHECK(runDialog(showSetPenDialog, [](Dialog& d) {
              d.select(IDC_PEN_LIST, 1);
              for (const UINT key : {VK_RETURN, VK_TAB}) {
                  d.type(IDC_PEN_WIDTH, ".");
                  // Both keys try to apply the field. The refused text is replaced by 0 in the
                  // field only, and the pen keeps its 1.0000.
                  d.press(key, messageBox("Invalid number!"));
                  CHECK(d.text(IDC_PEN_WIDTH) == "0");
                  CHECK(shownWidth(d, 1) == "1.0000");
              }
              d.type(IDC_PEN_WIDTH, "");
              // An empty field is no number either, but Escape closes the editor without reading
              // it. The result 2 is IDCANCEL.
              d.press(VK_ESCAPE);
          }) == 2);
}

TEST_CASE("the pen editor shows either unit with the user's decimal separator") {
    const auto number = [](double value) { return formatLocaleDouble(value, 4); };
    g_printPenSet.init();
    g_penWidths[0].width = 0.02;
    g_minPenWidth = 0.01;
    editPens(IDOK, [&](Dialog& d) {
        d.select(IDC_PEN_LIST, 0);
        d.click(IDC_PEN_MILLIMETRE);
        // The second click on the unit already chosen must not convert again: 0.02 inches are
        // 0.508 mm, and another factor of 25.4 would show 12.9032.
        d.click(IDC_PEN_MILLIMETRE);
        CHECK(shownWidth(d, 0) == number(0.508));
        CHECK(d.text(IDC_PEN_WIDTH) == number(0.508));
        CHECK(d.text(IDC_PEN_MIN_WIDTH) == number(0.254));
        d.click(IDC_PEN_INCH);
        CHECK(d.text(IDC_PEN_MIN_WIDTH) == number(0.01));
        d.click(IDC_PEN_MILLIMETRE);
        typeWidth(d, 1, number(0.5));

        d.type(IDC_PEN_MIN_WIDTH, "-1");
        // Unlike a pen's width, a negative minimum is refused rather than stripped of its sign.
        // The editor stays open, so that the next line can correct it.
        d.click(IDOK, messageBox("Minimum width cann't less than 0.0"));
        // Text after the number is ignored, and 12.7 mm are stored as 0.5 inches.
        d.type(IDC_PEN_MIN_WIDTH, number(12.7) + " mm");
    });
    // Compared exactly: a pen that was merely shown in millimetres keeps its value in inches and
    // is not read back from rounded text.
    CHECK(g_penWidths[0].width == 0.02);
    CHECK(g_penWidths[1].width == 0.5 / 25.4);
    CHECK(CRegKey::open(kPenKey).readDouble("MinWidth") == 0.5);

    editPens(IDCANCEL, [&](Dialog& d) {
        CHECK(d.isChecked(IDC_PEN_MILLIMETRE));
        CHECK(shownWidth(d, 1) == number(0.5));
        d.type(IDC_PEN_MIN_WIDTH, "7");
        d.click(IDC_PEN_INCH);
    });
    // The unit is remembered even after Cancel, here 1 for inches, whereas the typed minimum of 7
    // is dropped.
    CHECK(CRegKey::open(kEditorKey).readDword("unit") == 1);
    CHECK(g_minPenWidth == 0.5);
}

TEST_CASE("a minimum width that is not retyped is kept as it came, in either unit") {
    // Four decimals would show these as 0.0000 and 0.3333, so reading the field back on OK would
    // change both.
    for (const double width : {0.00004, 1.0 / 3}) {
        g_minPenWidth = width;
        editPens(IDOK, [](Dialog& d) {
            d.click(IDC_PEN_MILLIMETRE);
            d.click(IDC_PEN_INCH);
        });
        CHECK(g_minPenWidth == width);
    }
}

TEST_CASE("the current set is found by its whole name") {
    storeSet("Fine lines", 2);
    // "Fine" is current but not stored, and it is the beginning of a stored name. A search by
    // prefix would pick "Fine lines" and let OK overwrite it with empty pens.
    g_currentPenSetName = "Fine";
    editPens(IDOK, [](Dialog& d) { CHECK(d.items(IDC_PEN_SETS) == CStringArray{"Fine", "Fine lines"}); });
    CHECK(storedWidth("Fine") == 0);
    CHECK(storedWidth("Fine lines") == 2);
}

TEST_CASE("leaving a changed set asks whether to save it") {
    storeSets(3);
    editPens(IDCANCEL, [](Dialog& d) {
        typeWidth(d, 1, "5");
        // Yes stores the 5 in A before B's pens are loaded.
        runDialog([&] { d.select(IDC_PEN_SETS, 1); }, messageBox(kSaveQuestion, IDYES));
        CHECK(shownWidth(d, 1) == "2.0000");
        d.click(IDC_PEN_RESET);
        CHECK(shownWidth(d, 1) == "0.0000");
        runDialog([&] { d.select(IDC_PEN_SETS, 0); }, messageBox(kSaveQuestion, IDNO));
        // No question is expected here: A was loaded again and not changed since, and B's reset
        // was given up with No.
        d.select(IDC_PEN_SETS, 2);
    });
    // The editor was cancelled, yet the pens of C are in force, since choosing a set loads it at
    // once.
    CHECK(g_penWidths[1].width == 3);

    // Releasing comes before the last checks, so they also show that it does not undo the answers
    // given above.
    g_printPenSet.release();
    CHECK(storedWidth("A") == 5);
    CHECK(storedWidth("B") == 2);
}

TEST_CASE("a new set copies the pens shown, and replaces a stored one only when allowed") {
    storeSets(2);
    editPens(IDCANCEL, [](Dialog& d) {
        // An empty name creates nothing and brings no message. A backslash is refused with one,
        // because in the registry it would separate two keys.
        d.click(IDC_PEN_NEW_SET, enterName(""));
        d.click(IDC_PEN_NEW_SET, enterName("B\\C"), messageBox("Parameter error!"));
        // Names are compared without regard to case, as registry keys are, so "b" meets the stored
        // "B". After No, B keeps its 2 and A stays selected.
        d.click(IDC_PEN_NEW_SET, enterName("b"), overwrite("b", CInquireDlg::kNo));
        CHECK(storedWidth("B") == 2);
        CHECK(d.selection(IDC_PEN_SETS) == 0);

        d.click(IDC_PEN_NEW_SET, enterName("b"), overwrite("b", CInquireDlg::kYes));
        d.click(IDC_PEN_NEW_SET, enterName("Ab"));
        // The replaced set keeps its stored spelling "B" in the list, and the new set is sorted in
        // and selected.
        CHECK(d.items(IDC_PEN_SETS) == CStringArray{"A", "Ab", "B"});
        CHECK(d.selection(IDC_PEN_SETS) == 1);
    });
    CHECK(storedWidth("B") == 1);
    CHECK(storedWidth("Ab") == 1);
    CHECK(storedCurrentSet() == "Ab");
}

TEST_CASE("every set but the last can be deleted") {
    storeSets(2);
    editPens(IDCANCEL, [](Dialog& d) {
        d.click(IDC_PEN_DELETE_SET, messageBox(kDeleteQuestion, IDNO));
        d.click(IDC_PEN_DELETE_SET, messageBox(kDeleteQuestion, IDYES));
        CHECK(shownWidth(d, 1) == "2.0000");
        // B is now the last set, so the refusal comes at once, without the question whether to
        // delete.
        d.click(IDC_PEN_DELETE_SET, messageBox("there must be at least one sets!\nCan't delete this sets!"));
    });
    CHECK(storedSets() == CStringArray{"B"});
    CHECK(g_currentPenSetName == "B");

    // The changes of a deleted set are offered for saving like those of any set that is left.
    storeSet("C", 3);
    editPens(IDCANCEL, [](Dialog& d) {
        typeWidth(d, 1, "5");
        // The question about deleting comes first, then the one about the changes. Yes to the
        // second stores B again with its 5, although the list now holds C alone.
        d.click(IDC_PEN_DELETE_SET, messageBox(kDeleteQuestion, IDYES), messageBox(kSaveQuestion, IDYES));
        CHECK(d.items(IDC_PEN_SETS) == CStringArray{"C"});
    });
    CHECK(storedWidth("B") == 5);
    CHECK(g_currentPenSetName == "C");
}

TEST_CASE("the pen editor leaves no GDI object behind") {
    CHECK(leakedGdiObjects([] { editPens(IDCANCEL, [](Dialog& d) { d.select(IDC_PEN_LIST, 1); }); }) == 0);
}

TEST_CASE("an export writes the chosen sets as they are stored") {
    const TempFolder folder;
    storeSets(3);
    // This width is never saved. An export that took the pens from memory would write 9 for A
    // instead of the stored 1.
    g_penWidths[1].width = 9;
    editPens(IDCANCEL, [&](Dialog& d) {
        d.click(IDC_PEN_EXPORT, [&](Dialog& sets) {
            CHECK(sets.title() == "Export pen sets");
            CHECK_FALSE(sets.isEnabled(IDOK));
            // The chosen name has no extension, and the export adds .qps to it.
            sets.click(IDC_PEN_FILE_BROWSE, chooseFile(folder.path("pens")));
            sets.select(IDC_PEN_FILE_SETS, {});
            // OK needs both a file and at least one selected set.
            CHECK_FALSE(sets.isEnabled(IDOK));
            sets.select(IDC_PEN_FILE_SETS, {0, 2});
            sets.click(IDOK);
        });
    });
    CHECK((fileContents(folder.path("pens.qps")) == kQpsHeader + qpsSet("A", 1) + qpsSet("C", 3)));
    CHECK(g_currentPenSetName == "A");
    CHECK(g_penWidths[1].width == 9);
}

TEST_CASE("a failed export says so and leaves the old file whole") {
    const TempFolder folder;
    const CString path = folder.write("old.qps", "old");
    SetFileAttributesA(path, FILE_ATTRIBUTE_READONLY);
    const auto typePath = [&](Dialog& sets) {
        sets.click(IDC_PEN_FILE_BROWSE, chooseFile(folder.path("new.qps")));
        // The path in the field counts, even after another file was chosen by browsing.
        sets.paste(IDC_PEN_FILE_PATH, path);
        sets.click(IDOK);
    };
    editPens(IDCANCEL, [&](Dialog& d) {
        d.click(IDC_PEN_EXPORT, typePath, messageBox("Saving file failed: " + path));
    });
    CHECK(fileContents(path) == "old");
}

TEST_CASE("an import asks before it replaces a stored set") {
    const TempFolder folder;
    const Script file = transferAll(
        folder.write("pens.qps", kQpsHeader + qpsSet("a", 9) + qpsSet("B", 9) + qpsSet("New", 9)));
    std::vector<std::optional<double>> expected;
    storeSets(2);
    editPens(IDCANCEL, [&](Dialog& d) {
        // The test case runs again from its start for each subcase, so each one meets the same
        // stored sets. The expected widths are those of A, B and New, in this order.
        SUBCASE("one by one") {
            d.click(IDC_PEN_IMPORT, file, overwrite("a", CInquireDlg::kYes),
                    overwrite("B", CInquireDlg::kNo));
            expected = {9, 2, 9};
        }
        SUBCASE("yes to all") {
            d.click(IDC_PEN_IMPORT, file, overwrite("a", CInquireDlg::kYesToAll));
            expected = {9, 9, 9};
        }
        SUBCASE("no to all") {
            // "New" replaces nothing, so refusing all overwrites still lets it in. Cancel, by
            // contrast, also stops the sets that are not yet handled.
            d.click(IDC_PEN_IMPORT, file, overwrite("a", CInquireDlg::kNoToAll));
            expected = {1, 2, 9};
        }
        SUBCASE("cancelled") {
            d.click(IDC_PEN_IMPORT, file, overwrite("a", CInquireDlg::kCancel));
            expected = {1, 2, std::nullopt};
        }
        CHECK(d.items(IDC_PEN_SETS) == storedSets());
        CHECK(d.text(IDC_PEN_SETS) == "A");
        // The replaced set is the current one, so the editor and the global pens have to take its
        // new width, without a change of the current set.
        CHECK(shownWidth(d, 1) == formatLocaleDouble(*expected[0], 4));
    });
    CHECK(std::vector{storedWidth("A"), storedWidth("B"), storedWidth("New")} == expected);
    CHECK(g_penWidths[1].width == expected[0]);
    CHECK(storedCurrentSet() == "A");
}

TEST_CASE("an import stores only the sets that it can read") {
    const TempFolder folder;
    const CString foreign = folder.write("foreign.qps", qpsSet("C", 9));
    // Of the four sets one has a path for a name, one a colour index of 300, and the last is cut
    // off after 99 bytes. Good, between them, must still arrive, and a single message covers all
    // the failures.
    const CString damaged =
        folder.write("damaged.qps", kQpsHeader + qpsSet("B\\x", 9) + qpsSet("Odd", 9, 300) +
                                        qpsSet("Good", 9) + qpsSet("%n%s", 9).substr(0, 99));
    storeSets(2);
    // The percent signs would garble the question if the name were used as a format string. The
    // answer Yes must not cost the stored set its 3 when the replacement cannot be read.
    storeSet("%n%s", 3);
    const auto tryBoth = [&](Dialog& sets) {
        sets.click(IDC_PEN_FILE_BROWSE, chooseFile(foreign));
        CHECK_FALSE(sets.isEnabled(IDOK));
        transferAll(damaged)(sets);
    };
    editPens(IDCANCEL, [&](Dialog& d) {
        d.click(IDC_PEN_IMPORT, tryBoth, overwrite("%n%s", CInquireDlg::kYes), messageBox(kFormatError));
    });
    CHECK(storedSets() == CStringArray{"%n%s", "A", "B", "Good"});
    CHECK(storedWidth("%n%s") == 3);
    CHECK_FALSE(storedWidth("B\\x"));
}

TEST_CASE("a plot-style table is imported as a set of its own, in millimetres") {
    const TempFolder folder;
    // The file can be empty because the fake TqIO supplies the entries. The extension is
    // recognised in capitals too.
    const Script table = transferAll(folder.write("pens.CTB", ""));
    FakeDrawing& reader = fakeTqIO().prototype;
    reader.plotStyles = {{1, {-1, 0xFF0000, 0.25}}, {7, {0}}};
    storeSets(1);
    editPens(IDCANCEL, [&](Dialog& d) {
        reader.plotStyleTableLoads = false;
        d.click(IDC_PEN_IMPORT, table, messageBox(kFormatError));
        CHECK(storedSets() == CStringArray{"A"});
        CHECK(d.isChecked(IDC_PEN_INCH));

        reader.plotStyleTableLoads = true;
        d.click(IDC_PEN_IMPORT, table);
        // The second import of the same table replaces the first without a question and adds no
        // second set.
        d.click(IDC_PEN_IMPORT, table);
        CHECK(d.items(IDC_PEN_SETS) == CStringArray{"A", "AutoCAD-pens"});
        CHECK(d.isChecked(IDC_PEN_MILLIMETRE));
        CHECK(d.row(IDC_PEN_LIST, 1) == CStringArray{"1", "0.2500", "5"});
    });
    CHECK(g_penWidths[7].colorIndex == 0);
    CHECK(storedCurrentSet() == "AutoCAD-pens");
    // The table's 0.25 mm are shown as they are but stored in inches.
    CHECK(storedWidth("AutoCAD-pens") == 0.25 / 25.4);
    CHECK(storedWidth("A") == 1);
}
