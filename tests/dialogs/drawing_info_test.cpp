/*
 * Drives the summary, search and missing-files dialogs with scripts, while a fake drawing and a
 * fake TqIO supply what they show. What a dialog returns or writes back is checked after it has
 * closed.
 */
#include "support/dialog_driver.h"
#include "support/fake_tqio.h"
#include "support/list_view.h"
#include "support/screen_scale.h"
#include "support/test.h"

#include <tqui/drawing_dialogs.h>

TEST_CASE("the summary shows its names and values whole, and scrolls sideways only for them, at the screen's "
          "DPI") {
    const char* const value = "Harbour office, ground floor";
    // The added values are short, so it is the names of kinds 8 and 16 that make the second list
    // too wide for its window.
    const struct {
        std::vector<FakeDrawing::SummaryItem> items;
        bool scrolls;
    } cases[] = {
        {{{1, value}}, false},
        {{{1, value}, {8, "1024"}, {16, "2026"}}, true},
    };
    for (const auto& c : cases) {
        FakeDrawing drawing;
        drawing.summary = c.items;
        runDialog([&] { showSummaryInfo(&drawing); },
                  [&](Dialog& d) {
                      const DpiScale scale = screenScale();
                      const HWND list = d.item(1000);
                      // The first column has a fixed width, while the second has only a lower
                      // limit and grows with its names.
                      CHECK(columnWidths(list).at(0) == scale(50));
                      CHECK(columnWidths(list).at(1) >= scale(100));
                      for (int row = 0; row < std::ssize(c.items); ++row) {
                          CAPTURE(row);
                          CHECK(fitsColumn(list, d.row(1000, row).at(1).GetString(), 1));
                          CHECK(fitsColumn(list, d.row(1000, row).at(2).GetString(), 2));
                      }
                      CHECK(scrollsSideways(list) == c.scrolls);
                      d.click(IDOK);
                  });
    }
}

TEST_CASE("the summary lists the known kinds in the drawing's order") {
    FakeDrawing drawing;
    // Kinds -1 and 18 are outside the known range and dropped. Kind 17 is inside it but has no
    // name, so its row stays with an empty one. The rest keep the order 9, 1, 17 and are not
    // sorted.
    drawing.summary = {{9, "12"}, {18, "beyond"}, {1, "Ground floor"}, {-1, "before"}, {17, "nameless"}};
    const auto check = [](Dialog& d) {
        CHECK(d.items(1000) == CStringArray{"", "", ""});
        CHECK(d.row(1000, 0) == CStringArray{"", "Number_of_saves", "12"});
        CHECK(d.row(1000, 1) == CStringArray{"", "Title", "Ground floor"});
        CHECK(d.row(1000, 2) == CStringArray{"", "", "nameless"});
        CHECK(d.text(IDOK) == "OK");
        d.click(IDOK);
    };
    runDialog([&] { showSummaryInfo(&drawing); }, check);
}

TEST_CASE("the search dialog wants one criterion, and hands all back on OK only") {
    CStringArray texts{"name", "content", "summary", "place"};
    // The four strings are only results: the fields start empty whatever the strings hold.
    const auto search = [&] { return searchDialog(&texts[0], &texts[1], &texts[2], &texts[3]); };

    CHECK(runDialog(search, [](Dialog& d) {
              // With all fields empty, OK is refused and the dialog stays open.
              d.click(IDOK);
              REQUIRE(d.isOpen());
              d.type(1001, "*.dwg");
              d.click(IDCANCEL);
          }) == 2);
    // Cancel returns 2 and drops what was typed.
    CHECK(texts == CStringArray{"name", "content", "summary", "place"});

    const std::pair<int, CStringArray> cases[] = {
        {1001, {"x", "", "", ""}}, {1002, {"", "x", "", ""}}, {1005, {"", "", "x", ""}}};
    for (const auto& each : cases) {
        CHECK(runDialog(search, [&](Dialog& d) {
                  d.type(each.first, "x");
                  // Return acts as OK, which gives 1.
                  d.press(VK_RETURN);
              }) == 1);
        // Fields left empty come back empty, so the "x" of the round before is cleared.
        CHECK(texts == each.second);
    }
}

TEST_CASE("the missing files are listed as TqIO names them") {
    const auto listed = [] {
        CStringArray rows;
        runDialog(showNeededResource, [&](Dialog& d) {
            CHECK(d.title() == "There are some files the program can not find");
            rows = d.items(1000);
            d.click(IDCANCEL);
        });
        return rows;
    };
    CHECK_FALSE(hasNeededResource());
    // The dialog opens even when nothing is missing, with an empty list.
    CHECK(listed().empty());

    // The second name is longer than the usual Windows path limit of 260 characters and must not
    // be cut.
    fakeTqIO().missingFiles = {L"stencil.shx", CStringW(400, L'x')};
    CHECK(hasNeededResource());
    CHECK(listed() == CStringArray{"stencil.shx", std::string(400, 'x')});

    // One name fewer at the second call.
    fakeTqIO().onCall = [calls = 0](const CString&) mutable {
        if (++calls == 2)
            fakeTqIO().missingFiles.pop_back();
    };
    // One name is still missing, but a list that changes between the two calls is not shown at
    // all.
    CHECK(listed().empty());
}
