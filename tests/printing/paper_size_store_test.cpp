/*
 * Follows paper sizes from text lines to a store and back into the file. Lines are parsed and
 * formatted again, a store puts the file's sizes ahead of the built-in ones, and an edited copy of
 * the custom list is handed back and saved. In the store tests the scratch file is set up before
 * the store that is to show it. The exported functions are asked just outside their range.
 */
#include "printing/paper_size_file.h"
#include "printing/paper_size_store.h"
#include "support/scratch_paper_sizes.h"
#include "support/temp_folder.h"
#include "support/test.h"

// Runs of = and | act as one separator, so "A==1||2=-1|more" gives A, 1, 2 and -1. A unit that is
// no number becomes 0, but a blank one drops the line. So does a width of 0.001, which two
// decimals would write as 0.00.
TEST_CASE("a line of the paper sizes file gives one size or none") {
    const struct {
        CString line;
        CString written;
    } cases[] = {
        {"Plan=420|297|1", "Plan=420.00|297.00|1\r\n"},
        {"|A==1||2=-1|more", "A=1.00|2.00|-1\r\n"},
        {" B = 3 | 4 | 1 ", "B =3.00|4.00|1\r\n"},
        {"A=8,5|8.567in|x", "A=8.00|8.57|0\r\n"},
        {"A=0.001|5|0", ""},
        {"A=5|x|0", ""},
        {"A=1e999|5|0", ""},
        {"A=5|nan|0", ""},
        {"A=1|2| ", ""},
        {"=1|2|0", ""},
        {" //C=1|2|0", ""},
        {" ", ""},
    };
    for (const auto& test : cases) {
        CAPTURE(test.line);
        CHECK(formatPaperSizes(parsePaperSizes({test.line})) == test.written);
    }
}

TEST_CASE("a paper's name is cut to 100 characters and then loses its separators") {
    const auto stored = [](const char* name) { return CustomPaper(name, 1, 1, 0).getName(); };
    CHECK(stored("A=B|C") == "ABC");
    CHECK(stored(nullptr) == "");
    // The cut comes first: the = and 99 letters stay, then the = goes. In the other order 100
    // letters would be left.
    CHECK(stored(("=" + std::string(120, 'x')).c_str()).GetLength() == 99);
    // In code page 936 these are one character, whose trail byte is a bar.
    CHECK(stored("\x81|") == (GetACP() == 936 ? "\x81|" : "\x81"));
}

TEST_CASE("without a file the store has the 32 built-in sizes, each as its name says") {
    const ScratchPaperSizes file;
    const PaperSizeStore store;
    REQUIRE(store.getCount() == 32);
    for (int i = 0; i < store.getCount(); ++i) {
        const CString name = store.getNameAt(i);
        CHECK(name.Mid(name.Find('(')) == CString::Format("(%.2f x %.2f %s)", store.getWidthAt(i),
                                                          store.getHeightAt(i),
                                                          store.getUnitAt(i) ? "MM" : "Inches"));
    }
}

TEST_CASE("the paper exports answer null or 0 outside the list") {
    // Valid indexes run from 0 to the count less one, so these are the nearest wrong ones on
    // either side.
    for (const int index : {-1, getResetPageCount()}) {
        CHECK(getResetPageName(index) == nullptr);
        CHECK(getResetPageWidth(index) == 0.0);
        CHECK(getResetPageHeight(index) == 0.0);
        CHECK(getResetPageUnit(index) == 0);
    }
}

TEST_CASE("custom sizes are edited as a copy, and replace the file when saved") {
    const ScratchPaperSizes file;
    const std::string original = "// Mine\r\n\r\nOld=1|2|0\nbroken\nPlan=420|297|1";
    file.write(original);
    PaperSizeStore store;
    const void* letter = store.getNameAt(2);

    CustomPaperList papers;
    papers.addTail({"Stale", 1, 1, 0});
    store.getCustomSizes(papers);
    // getCustomSizes has replaced "Stale", so index 0 is "Old" here. Removing it from the copy
    // leaves it in the store until setCustomSizes.
    papers.removeAt(0);
    papers.addTail({"Plan", 8.5, 11, 0});
    papers.addTail({"Roll", 900, 5000, 1});
    CHECK(CString(store.getNameAt(0)) == "Old");

    store.setCustomSizes(papers);
    papers.removeAll();
    CHECK(store.getCount() == 35);
    CHECK(CString(store.getNameAt(2)) == "Roll");
    // Compares addresses, not text: a built-in name handed out earlier stays where it is in
    // memory, though its index moves from 2 to 3.
    CHECK(static_cast<const void*>(store.getNameAt(3)) == letter);

    SetFileAttributesA(file.path(), FILE_ATTRIBUTE_READONLY);
    CHECK_FALSE(store.saveCustomSizes());
    CHECK(fileContents(file.path()) == original);

    SetFileAttributesA(file.path(), FILE_ATTRIBUTE_NORMAL);
    CHECK(store.saveCustomSizes());
    // The whole file is rewritten from the list, so the comment and the broken line are gone,
    // while two sizes of the same name both stay.
    CHECK(fileContents(file.path()) ==
          "Plan=420.00|297.00|1\r\nPlan=8.50|11.00|0\r\nRoll=900.00|5000.00|1\r\n");
}
