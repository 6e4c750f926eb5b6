/*
 * Tests the pen sets below the editor: saving to and loading from the registry, reading and
 * writing .qps data in memory, and loading by a command-line parameter. Tests fill the global pen
 * table directly, call g_printPenSet and then look at the table, the registry or the fake TqIO.
 * Before a load, pens and names are often set to other values, so that a value which was not
 * loaded shows up. A rejected set or file has to leave the pens as they were.
 */
#include "printing/test_pens.h"
#include "support/dialog_driver.h"
#include "support/fake_tqio.h"
#include "support/temp_folder.h"
#include "support/test.h"
#include "util/whole_file.h"

#include <cmath>

using TqUI::g_printPenSet;

namespace {

bool importSet(const char* name, const std::string& bytes) {
    CMemFile file(bytesOf(bytes));
    return g_printPenSet.ImportPenSetsFromFile(name, file);
}

CStringArray setNames(const std::string& bytes) {
    CMemFile file(bytesOf(bytes));
    // The entry "stale" shows that reading the names replaces what the array held.
    CStringArray names{"stale"};
    g_printPenSet.ReadAllSetsNameFromFile(file, names);
    return names;
}

bool loadFails(const CString& parameter, const char* message) {
    return !runDialog([&] { return g_printPenSet.loadByParam(parameter); }, messageBox(message));
}

} // namespace

TEST_CASE("a saved pen set comes back as the current one") {
    g_penWidths[255] = {0.25, 9, 3};
    // SetMinWidth drops the sign, so 0.02 is stored. A negative value put straight into
    // g_minPenWidth is stored as it is.
    g_printPenSet.SetMinWidth(-0.02);
    g_printPenSet.SaveColorSetsToName("Fine");
    CHECK(storedCurrentSet() == "Fine");
    CHECK(CRegKey::open(kPenKey).readDouble("MinWidth") == 0.02);
    CHECK(CRegKey::open(kPenKey + "\\Fine").readDouble("W255") == 0.25);
    CHECK(CRegKey::open(kPenKey + "\\Fine").readDword("C255") == 3);

    // Pens, minimum and name are all changed in memory first, so what init() brings back has to
    // come from the registry.
    g_printPenSet.ResetPenWidthToZero();
    g_printPenSet.SetMinWidth(1);
    g_currentPenSetName = "Other";
    g_printPenSet.init();
    CHECK(g_printPenSet.getCurPenWidthColorName() == "Fine");
    CHECK(g_printPenSet.GetMinWidth() == 0.02);
    CHECK(g_penWidths[255].width == 0.25);
    CHECK(g_penWidths[255].deviceWidth == 9);
    CHECK(g_penWidths[255].colorIndex == 3);
}

TEST_CASE("what the registry lacks or has damaged reads as plain pens") {
    const CRegKey key = CRegKey::create(kPenKey);
    key.writeString("CurPenWidthColorSets", "Old");
    key.writeDouble("MinWidth", 0.5);
    // These pens start with width 1 and colour 1, so a value that init() merely skipped would be
    // noticed.
    g_penWidths[5] = g_penWidths[17] = g_penWidths[18] = g_penWidths[19] = {1, 0, 1};

    SUBCASE("a missing set") {
        g_printPenSet.init();
        // The name of a set that is not stored gives way to "Default", while the minimum width,
        // which does not belong to a set, is still read.
        CHECK(g_currentPenSetName == "Default");
    }
    SUBCASE("damaged values") {
        const CRegKey set = CRegKey::create(kPenKey + "\\Old");
        // Width values are read as doubles, so a float counts as damaged. Each damaged value falls
        // back by itself: a width to 0, a colour index to the pen's own number. The set stays
        // current.
        set.writeFloat("W5", 2);
        set.writeDword("C17", 300);
        set.writeDword("C5", 0xFFFFFFFF);
        set.writeDouble("W17", std::nan(""));
        set.writeDouble("W18", HUGE_VAL);
        set.writeDouble("W19", -HUGE_VAL);
        g_printPenSet.init();
        CHECK(g_currentPenSetName == "Old");
    }
    CHECK(g_minPenWidth == 0.5);
    for (const int index : {5, 17, 18, 19})
        CHECK_MESSAGE(g_penWidths[index].width == 0, index);
    CHECK(g_penWidths[5].colorIndex == 5);
    CHECK(g_penWidths[17].colorIndex == 17);
}

TEST_CASE("a minimum width that is no number reads as none") {
    for (const double stored : {std::nan(""), HUGE_VAL}) {
        CRegKey::create(kPenKey).writeDouble("MinWidth", stored);
        // Starting from 1 shows that init() sets the minimum to 0 and does not just keep the old
        // value.
        g_printPenSet.SetMinWidth(1);
        g_printPenSet.init();
        CHECK(g_minPenWidth == 0);
    }
}

TEST_CASE("a pen set's name is one key, never a path") {
    CStringArray names;
    g_printPenSet.ReadAllPenColorSetsName(names);
    // With nothing stored, the list still offers "Default".
    CHECK(names == CStringArray{"Default"});

    g_printPenSet.SaveColorSetsToName("");
    // This key really exists below "Default", so a name taken as a path would find it and could
    // overwrite or delete it.
    storeSet("Default\\Inner", 2);
    for (const CString& name : CStringArray{"Default\\Inner", "Default\\", "\\", std::string(256, 'x')}) {
        CAPTURE(name);
        PenTable pens;
        CHECK_FALSE(g_printPenSet.ReadColorSets(pens.data(), name));
        CHECK_FALSE(importSet(name, kQpsHeader + qpsSet(name.GetString(), 1)));
        g_printPenSet.SaveColorSetsToName(name);
        g_printPenSet.DeleteColorSets(name);
    }
    // An empty name deletes nothing, though saving under an empty name has stored the set as
    // "Default".
    g_printPenSet.DeleteColorSets("");
    CHECK(g_currentPenSetName == "Default");
    CHECK(storedCurrentSet() == "Default");
    CHECK(storedWidth("Default\\Inner") == 2);

    // Registry key names may have up to 255 characters, so this one fits and the 256 above do not.
    const CString longest = std::string(255, 'x');
    g_printPenSet.SaveColorSetsToName(longest);
    // Deleting ignores case and takes the set away together with the key inside it.
    g_printPenSet.DeleteColorSets("default");
    g_printPenSet.ReadAllPenColorSetsName(names);
    CHECK(names == CStringArray{longest});
}

TEST_CASE("saving adopts a width that all pens share as the minimum") {
    const struct {
        // A shared width is adopted only while the minimum is 0: the third case keeps its 0.5 and
        // the last its -1.
        double minimum, width, lastWidth, expected;
    } cases[] = {{0, 0.01, 0.01, 0.01}, {0, 0.01, 0.02, 0}, {0.5, 0.01, 0.01, 0.5}, {-1, 0, 0, -1}};
    for (const auto& [minimum, width, lastWidth, expected] : cases) {
        g_penWidths.fill({width, 0, 0});
        // Just the last pen differs in the second case, so the comparison has to reach the end of
        // the table.
        g_penWidths.back().width = lastWidth;
        g_minPenWidth = minimum;
        g_printPenSet.SaveColorSetsToName("Default");
        CHECK(CRegKey::open(kPenKey).readDouble("MinWidth") == expected);
    }
}

TEST_CASE("TqIO gets the pens with their device widths") {
    g_penWidths[2] = {0.0125, 0, 40};
    g_penWidths[255].width = 1e300;
    g_printPenSet.SetMinWidth(0.5);
    // The device widths are worked out here, before the pens go to TqIO. At 600 dots per inch,
    // 0.0125 inches are 7.5 dots, rounded to 8, and 1e300 is held at INT_MAX instead of
    // overflowing.
    g_printPenSet.InitPenWidth(600);
    g_printPenSet.UpdatePenSetsToTqIO();

    CHECK(fakeTqIO().minPenWidth == 0.5);
    CHECK(fakeTqIO().pens[2].inches == 0.0125);
    CHECK(fakeTqIO().pens[2].deviceWidth == 8);
    CHECK(fakeTqIO().pens[2].colorIndex == 40);
    CHECK(fakeTqIO().pens[255].deviceWidth == INT_MAX);
}

TEST_CASE("the pens and the printer outlast a second instance") {
    g_penWidths[1].width = 2;
    const PRINTDLGA& printer = g_printPenSet.getPrintSetDlg().m_pd;
    const HGLOBAL mode = printer.hDevMode;
    CHECK((printer.Flags & (PD_RETURNDEFAULT | PD_HIDEPRINTTOFILE | PD_PRINTSETUP)) == PD_PRINTSETUP);
    {
        // Both instances share one pen table and one printer handle, so destroying the second must
        // not free what the first still uses. The size is therefore asked after the block has
        // ended.
        TqUI::PrintPenSet second;
        CHECK(second.getPenWidths()[1].width == 2);
        CHECK(second.getPrintSetDlg().m_pd.hDevMode == mode);
    }
    CHECK(GlobalSize(printer.hDevMode) >= sizeof(DEVMODEA));
}

TEST_CASE("pen sets travel through files") {
    CMemFile file;
    g_printPenSet.ExportPenSetsToFile(file);
    // As long as no set is current there is nothing to export.
    CHECK(file.GetLength() == 0);

    // "A" occurs twice. Both are listed, but an import by name takes the first, so the width is 1
    // and not 3.
    const std::string bytes = kQpsHeader + qpsSet("A", 1) + qpsSet("b", 2, 200) + qpsSet("A", 3);
    CHECK(setNames(bytes) == CStringArray{"A", "b", "A"});
    g_penWidths[1].deviceWidth = 9;
    CHECK(importSet("a", bytes));
    CHECK(g_penWidths[1].width == 1);
    CHECK(importSet("B", bytes));
    CHECK(g_penWidths[1].deviceWidth == 9);

    g_printPenSet.ExportPenSetsToFile(file);
    // The export writes the set alone, without the header, and under the name asked for, "B", not
    // the file's "b". An import leaves the device width as it was.
    CHECK((textOf(file.GetBytes()) == qpsSet("B", 2, 200)));
}

TEST_CASE("a damaged pen-set file changes nothing") {
    const std::string set = qpsSet("A", 1);
    const struct {
        std::string bytes;
        // The names that can still be listed. A set's name is found even when its pens are cut
        // short or out of range, so a listed name does not promise that the set can be imported.
        CStringArray names;
    } cases[] = {
        {"", {}},
        {"q" + kQpsHeader.substr(1) + set, {}},
        {kQpsHeader + qpsSet("B", 1), {"B"}},
        {kQpsHeader + '\0' + set, {}},
        {kQpsHeader + set.substr(0, set.size() - 1), {"A"}},
        {kQpsHeader + qpsSet("A", 1, 256), {"A"}},
        {kQpsHeader + qpsSet("A", 1, -1), {"A"}},
        {kQpsHeader + qpsSet("A", NAN) + qpsSet("B", 1), {"A", "B"}},
        {kQpsHeader + qpsSet("A", INFINITY), {"A"}},
    };
    g_penWidths[0].width = 5;
    for (const auto& [bytes, names] : cases) {
        CHECK(setNames(bytes) == names);
        CHECK_FALSE(importSet("A", bytes));
        CHECK(g_penWidths[0].width == 5);
        CHECK(g_currentPenSetName == "");
    }
    // A damaged set does not spoil the ones behind it, as long as it has its full length.
    CHECK(importSet("B", kQpsHeader + qpsSet("A", NAN) + qpsSet("B", 1)));
}

TEST_CASE("loadByParam takes a plot-style table from TqIO") {
    const TempFolder folder;
    const CString path = folder.write("pens.CTB", "");
    auto& entries = fakeTqIO().prototype.plotStyles;
    // Pen 1 has a true colour, and the nearest colour index, 5, is taken. Pens 2 and 3 have
    // indexes that cannot be used and get their own number, and a width of NaN becomes 0. Colour 0
    // stays 0 for pen 6 but turns into 7 for pen 7, whereas the editor's import keeps 0 there.
    entries = {{1, {-1, RGB(0, 0, 250), 0.35}}, {2, {256, 0, NAN}}, {3, {-2}}, {6, {0}}, {7, {0}}};

    CHECK(g_printPenSet.loadByParam(path));
    CHECK(g_penWidths[1].width == 0.35 / 25.4);
    CHECK(g_penWidths[2].width == 0);
    for (const auto& [index, color] : {std::pair{1, 5}, {2, 2}, {3, 3}, {6, 0}, {7, 7}})
        CHECK(g_penWidths[index].colorIndex == color);

    entries.clear();
    // Both failures, a table that does not load and a drawing that cannot be created, keep the
    // pens of the earlier load and leave no drawing alive.
    fakeTqIO().prototype.plotStyleTableLoads = false;
    CHECK_FALSE(g_printPenSet.loadByParam(path));
    fakeTqIO().canCreate = false;
    CHECK_FALSE(g_printPenSet.loadByParam(path));
    CHECK(g_penWidths[1].colorIndex == 5);
    CHECK(fakeTqIO().liveDrawings == 0);
}

TEST_CASE("loadByParam takes a text file whole or not at all") {
    const TempFolder folder;
    const std::string start = "pensetname=x\nMinWidth=-0.02\n";
    g_penWidths[9] = {1, 1, 1};
    // Two numbers are a colour index and a width. A single one is a device width cut to a whole
    // number, so 7.9 gives 7 with colour 0. Pen 9 is not named and is reset, and keys are read
    // without regard to case.
    CHECK(g_printPenSet.loadByParam(folder.write("a.txt", start + "Pen_3=12, 0.5\nPen_5=7.9")));
    CHECK(g_penWidths[3].colorIndex == 12);
    CHECK(g_penWidths[5].colorIndex == 0);
    CHECK(g_penWidths[5].deviceWidth == 7);
    CHECK(g_penWidths[9].width == 0);

    // The minimum and pen 3 stand before the bad lines, so the checks at the end would notice a
    // file applied in part.
    const std::string other = "PenSetName=x\nMinWidth=1\nPen_3=1,1\n";
    for (const std::string& text :
         {other + "Pen_4=300,1", other + "Pen_4=4294967297,1", other + "Pen_4=5,1000", other + "Pen_4=5,-1",
          other + "Pen_4=5,nan", other + "Pen_4=5,abc", other + "Pen_4=5, ", "MinWidth=inf\n" + other,
          std::string("MinWidth=1"), std::string("PenSetName=x")}) {
        CAPTURE(text);
        CHECK(loadFails(folder.write("a.txt", text), "Pen sets file format error!"));
    }
    // The extension alone decides here, since the text has the form that a .txt file may have.
    CHECK(loadFails(folder.write("a.qps", other), "Dose not support loading .qps on command line mode!"));
    CHECK(g_penWidths[3].width == 0.5);
    CHECK(g_minPenWidth == -0.02);
}
