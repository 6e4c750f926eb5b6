#include "printing/paper_size_store.h"
#include "support/dialog_driver.h"
#include "support/scratch_paper_sizes.h"
#include "support/temp_folder.h"
#include "support/test.h"

namespace {

enum { kList = 1000, kNew = 1017, kModify = 1074, kDelete = 1075, kClear = 1076 };
enum { kTitle = 1034, kWidth = 1016, kHeight = 1017, kUnit = 1023 };

void storeSizes(std::initializer_list<CustomPaper> papers) {
    CustomPaperList list;
    for (const CustomPaper& paper : papers)
        list.addTail(paper);
    g_paperSizeStore.setCustomSizes(list);
    REQUIRE(g_paperSizeStore.saveCustomSizes());
}

Script enterSize(const char* title, const char* width, const char* height, int unit) {
    return [=](Dialog& d) {
        d.type(kTitle, title);
        d.type(kWidth, width);
        d.type(kHeight, height);
        d.select(kUnit, unit);
        d.click(IDOK);
    };
}

} // namespace

TEST_CASE(
    "paper sizes are added, changed and deleted, and only OK keeps that, whatever the decimal separator") {
    const ScratchPaperSizes file;
    storeSizes({{"First", 1, 2, 0}, {"Second", 3, 4.5, 1}, {"Third", 5, 6, 0}});
    const std::string before = fileContents(file.path());
    const auto editAndPress = [](int button) {
        return [button](Dialog& d) {
            CHECK(d.row(kList, 1) == CStringArray{"Second", "3.00", "4.50", "MM"});
            CHECK_FALSE(d.isEnabled(kModify));
            CHECK_FALSE(d.isEnabled(kDelete));

            d.click(kNew, enterSize("A4=|wide", "297", "210", 1));
            CHECK(d.row(kList, 3) == CStringArray{"A4wide", "297.00", "210.00", "MM"});
            d.click(kNew, pressButton(IDCANCEL));

            d.select(kList, 0);
            d.click(kDelete, messageBox("Are you sure to delete the item ?", IDNO));
            d.click(kDelete, messageBox("Are you sure to delete the item ?", IDYES));
            CHECK_FALSE(d.isEnabled(kDelete));

            d.select(kList, 0);
            d.click(kModify, [](Dialog& size) {
                CHECK(size.title() == "Modifies paper type");
                CHECK(size.text(kTitle) == "Second");
                CHECK(size.text(kHeight) == "4.5");
                CHECK(size.selection(kUnit) == 1);
                enterSize("Other", "0.01", "10000", 0)(size);
            });
            CHECK(d.row(kList, 0) == CStringArray{"Other", "0.01", "10000.00", "Inch"});
            d.click(button);
        };
    };

    CHECK_FALSE(runDialog(showResetPageDlg, editAndPress(IDCANCEL)));
    CHECK(CString(getResetPageName(0)) == "First");
    CHECK(fileContents(file.path()) == before);

    CHECK(runDialog(showResetPageDlg, editAndPress(IDOK)));
    CHECK(CString(getResetPageName(2)) == "A4wide");
    CHECK(fileContents(file.path()) ==
          "Other=0.01|10000.00|0\r\nThird=5.00|6.00|0\r\nA4wide=297.00|210.00|1\r\n");
}

TEST_CASE("a double click modifies a paper size, and Clear All empties the file") {
    const ScratchPaperSizes file;
    storeSizes({{"First", 1, 2, 0}, {"Odd unit", 3, 4, 7}});
    CHECK(runDialog(showResetPageDlg, [](Dialog& d) {
        const auto doubleClick = [&] {
            d.mouse(kList, d.cellPoint(kList, 1, 2),
                    {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP});
        };
        runDialog(doubleClick, [](Dialog& size) {
            CHECK(size.text(kTitle) == "Odd unit");
            CHECK(size.selection(kUnit) == -1);
            size.click(IDOK);
        });
        CHECK(d.row(kList, 1).back() == "MM");

        d.click(kClear, messageBox("Are you sure to clear all items ?", IDNO));
        CHECK(d.items(kList).size() == 2);
        d.click(kClear, messageBox("Are you sure to clear all items ?", IDYES));
        CHECK(d.items(kList).empty());
        d.click(IDOK);
    }));
    CHECK(getResetPageCount() == 32);
    CHECK(fileContents(file.path()) == "");
}

TEST_CASE("a paper size that is out of range, or that the file could not give back, is refused") {
    struct Case {
        int field;
        const char* text;
        const char* message;
    };
    static constexpr Case kCases[] = {
        {kTitle, "", "Parameter error!"},
        {kTitle, " =| ", "Parameter error!"},
        {kTitle, " //draft", "Parameter error!"},
        {kTitle, "/=/draft", "Parameter error!"},
        {kWidth, "0.005", "Enter a number between 0.01 and 10000."},
        {kHeight, "10001", "Enter a number between 0.01 and 10000."},
        {kHeight, "tall", "Enter a number."},
    };
    runDialog(showResetPageDlg, [](Dialog& d) {
        CHECK_FALSE(d.isEnabled(kClear));
        d.click(kNew, [](Dialog& size) {
            for (const Case& refused : kCases) {
                CAPTURE(CString(refused.text));
                for (const int field : {kTitle, kWidth, kHeight})
                    size.type(field, field == refused.field ? refused.text : "1");
                size.click(IDOK, messageBox(refused.message));
                CHECK(size.hasFocus(refused.field));
            }
            size.type(kTitle, std::string(31, 'x').c_str());
            CHECK(size.text(kTitle).GetLength() == 30);
            size.click(IDCANCEL);
        });
        d.click(IDCANCEL);
    });
}

TEST_CASE("paper sizes that cannot be written are told, and the file stays whole") {
    const ScratchPaperSizes file;
    storeSizes({{"First", 1, 2, 0}});
    SetFileAttributesA(file.path(), FILE_ATTRIBUTE_READONLY);

    CHECK(runDialog(showResetPageDlg, [&](Dialog& d) {
        d.click(kNew, enterSize("Second", "3", "4", 0));
        d.click(IDOK, messageBox("Saving file failed: " + file.path()));
    }));
    CHECK(getResetPageCount() == 34);
    CHECK(fileContents(file.path()) == "First=1.00|2.00|0\r\n");
}

TEST_CASE("OK in the paper sizes dialog writes nothing unchanged, and keeps what another application added") {
    const ScratchPaperSizes file;
    storeSizes({{"First", 1, 2, 0}, {"Second", 3, 4, 1}});
    const std::string theirs = "First=1.00|2.00|0\r\n// Theirs\r\nTheirs=5|6|1\r\nSecond=3.00|4.00|1\r\n";
    SUBCASE("nothing changed") {
        CHECK(runDialog(showResetPageDlg, [&](Dialog& d) {
            file.write(theirs);
            d.click(IDOK);
        }));
        CHECK(fileContents(file.path()) == theirs);
    }
    SUBCASE("a size changed and one added") {
        CHECK(runDialog(showResetPageDlg, [&](Dialog& d) {
            file.write(theirs);
            d.select(kList, 0);
            d.click(kModify, enterSize("Other", "7", "8", 0));
            d.click(kNew, enterSize("Mine", "9", "10", 1));
            d.click(IDOK);
        }));
        CHECK(
            fileContents(file.path()) ==
            "Other=7.00|8.00|0\r\n// Theirs\r\nTheirs=5|6|1\r\nSecond=3.00|4.00|1\r\nMine=9.00|10.00|1\r\n");
        CHECK(getResetPageCount() == 36);
        CHECK(CString(getResetPageName(1)) == "Theirs");
    }
}
