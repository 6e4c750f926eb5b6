/*
 * Runs the dialog that picks layouts for an export against a fake drawing host, and checks what
 * the host gets back. Batch holds the list handed in, the layer flag and the result of the last
 * run; choose() runs the dialog with a script that plays the user, and chosen() then reads the
 * result. A drawing is opened when its row is selected, so the order of selections in a script
 * decides which drawings have layouts, previews and open calls. The fake host is shared state: a
 * test sets its prototype, previews or failures first and counts its recorded calls afterwards.
 */
#include "conversion/select_layout_and_view_dlg.h"
#include "imaging/test_images.h"
#include "support/dialog_driver.h"
#include "support/fake_tqio.h"
#include "support/list_view.h"
#include "support/screen_scale.h"
#include "support/test.h"

#include <numeric>

namespace {

// Control IDs by which the driver finds the dialog's lists, canvas, progress controls and buttons.
constexpr int kDrawings = 1060, kLayouts = 1059, kPreview = 1012, kProgress = 1008, kProgressText = 1061;
constexpr int kUseLayerOptions = 1119, kLayerOptions = 1017;
constexpr UINT kCurrentLayoutCommand = 32866;
// What a pixel of the canvas must be when a selected drawing has no usable preview. It differs
// from the colour before the first selection, RGB(168, 168, 168), so the two states can be told
// apart.
constexpr COLORREF kNoPreview = RGB(199, 199, 199);
constexpr char kEmptySelection[] =
    "Found empty selection, you should select at least one layout for each drawing !";

/// Such as "+Model -Plan".
CString selectionOf(const ExportDrawing& drawing) {
    CString text;
    for (const ExportLayout& layout : drawing.layouts)
        text += CString(layout.selected ? " +" : " -") + layout.name;
    // Drops the space before the first item. A drawing without layouts gives "", which is how the
    // tests recognise one whose layouts were not read.
    return text.TrimLeft();
}

void addLayout(CLinkedList<ExportLayout>& list, const char* name, bool selected) {
    // The new element is already in the list and is filled in through the reference, so nothing
    // has to be added again afterwards.
    ExportLayout& layout = list.addTailOrThrow();
    layout.setName(name);
    layout.selected = selected;
}

/// A batch whose drawings have three layouts, the second one current. "broken.dwg" does not open.
struct Batch {
    // The prototype supplies the layouts that an opened drawing reports. currentLayout counts from
    // 0, so 1 means "Plan". A test may replace onOpen, and then "broken.dwg" opens like the
    // others.
    Batch() {
        fakeTqIO().prototype.layouts = {"Model", "Plan", "Detail"};
        fakeTqIO().prototype.currentLayout = 1;
        fakeTqIO().prototype.onOpen = [](FakeDrawing& drawing, const CStringW& path) {
            if (path == L"broken.dwg")
                drawing.openStatus = CDrawing::kDamaged;
        };
    }

    ExportDrawing& add(const wchar_t* path) {
        ExportDrawing& drawing = drawings.addTailOrThrow();
        drawing.setPath(path);
        return drawing;
    }

    /// Runs the dialog, and tells whether it was confirmed.
    bool choose(const Script& script, bool bookmarkMode = false) {
        // Replacing the result releases that of an earlier run, so references from chosen() end
        // here. If the script or the dialog throws, neither the assignment nor the two checks
        // below are reached, and the test has to check the host itself.
        result.reset(runDialog(
            [&] { return createAdvancedExportParam(&drawings, bookmarkMode, &useLayerOptions); }, script));
        CHECK(fakeTqIO().liveDrawings == 0);
        CHECK(fakeTqIO().livePreviews == 0);
        return result != nullptr;
    }
    // Dereferences the result unchecked, so it may be used only after a choose() that returned
    // true; hence the REQUIRE around such calls.
    const ExportDrawing& chosen(int index) const { return *result->getAt(index); }

    // Handed to the dialog by pointer. The dialog's answer is a separate list, and this one keeps
    // the state that the test gave it.
    AdvancedExportParam drawings;
    bool useLayerOptions = false;
    std::unique_ptr<AdvancedExportParam, void (*)(AdvancedExportParam*)> result{nullptr,
                                                                                releaseAdvancedExportParam};
};

// Counts attempts, so a drawing that fails to open is included.
size_t timesOpened() {
    return fakeTqIO().callsTo("open(").size();
}

// Flips the tick, so the outcome depends on the state before. The row is selected first because
// the space bar acts on the selected row.
void toggleLayout(Dialog& d, int row) {
    d.select(kLayouts, row);
    d.press(VK_SPACE);
}

} // namespace

TEST_CASE("a selection mode picks a drawing's layouts, and a drawing needs one in each list that it has") {
    ExportDrawing drawing;
    // A drawing without any list counts as having a selection. That lets a batch be confirmed
    // while some of its drawings were never opened.
    CHECK(drawing.hasSelection());
    for (const char* name : {"M", "A", "B"})
        addLayout(drawing.layouts, name, true);
    // Mode 3 takes the current layout. None is set yet, so the ticks given above all go and
    // nothing replaces them.
    drawing.setMode(3);
    CHECK(!drawing.hasSelection());

    // Index 2 is "B". Mode 1 ticks the first layout, 2 all, 3 the current one, 4 all but the first
    // and 5 none; 0 and 9 act like 2. In the table 0 follows 3 and 9 follows 5, so "+M +A +B"
    // cannot be left over from the row before.
    drawing.currentLayout = 2;
    const std::pair<int, const char*> cases[] = {{1, "+M -A -B"}, {2, "+M +A +B"}, {3, "-M -A +B"},
                                                 {0, "+M +A +B"}, {4, "-M +A +B"}, {5, "-M -A -B"},
                                                 {9, "+M +A +B"}};
    for (const auto& [mode, selection] : cases) {
        drawing.setMode(mode);
        CHECK(selectionOf(drawing) == selection);
    }

    // The second list is judged by itself: mode 2 ticks every layout but leaves "off" as it is, so
    // the drawing still lacks a selection until "on" joins that list.
    addLayout(drawing.extraItems, "off", false);
    drawing.setMode(2);
    CHECK(!drawing.hasSelection());
    addLayout(drawing.extraItems, "on", true);
    CHECK(drawing.hasSelection());
}

TEST_CASE_FIXTURE(Batch, "the layout selection opens a drawing once it is selected, and keeps its ticks") {
    // Longer than a cell shows. The row is cut to 259 characters, while the path that comes back
    // must have all 300.
    const CStringW longPath(300, L'p');
    add(L"a.dwg");
    // Once this drawing is opened, mode 1 leaves only "Model" ticked, so a single toggle below
    // empties its selection.
    add(L"b.dwg").mode = 1;
    add(L"broken.dwg");
    add(longPath.c_str());
    // Layouts that the host supplies survive the opening: the result has "Given" and not the three
    // of the prototype.
    addLayout(add(L"given.dwg").layouts, "Given", true);

    REQUIRE(choose([](Dialog& d) {
        CHECK(d.row(kDrawings, 3) == CStringArray{std::string(259, 'p')});
        CHECK(timesOpened() == 0);
        d.select(kDrawings, 0);
        CHECK(d.row(kLayouts, 2) == CStringArray{"", "Detail"});
        toggleLayout(d, 1);
        // With a.dwg opened above, this adds b.dwg, broken.dwg, given.dwg and broken.dwg again,
        // which makes 5. Coming back to a drawing that did open reads nothing, while a failed one
        // is tried at each new selection.
        for (const int row : {1, 2, 0, 4, 4, 2})
            d.select(kDrawings, row);
        CHECK(timesOpened() == 5); // Only the broken one twice.
        CHECK(d.items(kLayouts).empty());

        d.select(kDrawings, 1);
        // Takes away the only tick of b.dwg, so OK is refused with a message and the dialog stays
        // open. Ticking "Detail" is enough for the next OK, since the broken and the unopened
        // drawing have no lists to be judged.
        toggleLayout(d, 0);
        d.click(IDOK, messageBox(kEmptySelection));
        toggleLayout(d, 2);
        d.click(IDOK);
    }));
    CHECK(selectionOf(chosen(0)) == "+Model -Plan +Detail");
    CHECK(selectionOf(chosen(1)) == "-Model -Plan +Detail");
    CHECK(selectionOf(chosen(2)) == "");
    // The flag is set for a drawing that was tried and did not open, and stays false for one that
    // was never selected. It does not tell whether there are layouts.
    CHECK(chosen(2).loaded);
    CHECK(chosen(3).path == longPath);
    CHECK(!chosen(3).loaded);
    CHECK(selectionOf(chosen(4)) == "+Given");
    CHECK(drawings.getAt(0)->layouts.isEmpty());
}

TEST_CASE_FIXTURE(Batch, "a layout that the host lists without a bookmark shows its name") {
    ExportDrawing& drawing = add(L"given.dwg");
    for (const char* name : {"Model", "Plan", "Detail"})
        addLayout(drawing.layouts, name, true);
    // "Model" never gets a bookmark and "Plan" gets an empty one; both must fall back to the name.
    drawing.layouts.getAt(1)->setBookmark("");
    drawing.layouts.getAt(2)->setBookmark("Stairs");
    // Cancels each run, so the same input list serves both modes. The first text of each row
    // belongs to the tick column and is empty.
    const auto shown = [this](bool bookmarkMode) {
        std::vector<CStringArray> rows;
        choose(
            [&](Dialog& d) {
                d.select(kDrawings, 0);
                for (int row = 0; row < 3; ++row)
                    rows.push_back(d.row(kLayouts, row));
                d.click(IDCANCEL);
            },
            bookmarkMode);
        return rows;
    };
    using Rows = std::vector<CStringArray>;
    CHECK(shown(false) == Rows{{"", "Model"}, {"", "Plan"}, {"", "Stairs"}});
    // Where bookmarks are edited, the name has a column of its own.
    CHECK(shown(true) == Rows{{"", "", "Model"}, {"", "", "Plan"}, {"", "Stairs", "Detail"}});
}

TEST_CASE_FIXTURE(Batch, "the layout list scrolls sideways only for a name that it cannot show otherwise, at "
                         "the screen's DPI") {
    // Static, so that the lambdas, which capture nothing, can still use it.
    static const CString longName(std::string(90, 'w'));
    fakeTqIO().prototype.onOpen = [](FakeDrawing& drawing, const CStringW& path) {
        if (path == L"long.dwg")
            drawing.layouts = {"Model", longName};
    };
    add(L"short.dwg");
    add(L"long.dwg");
    choose([](Dialog& d) {
        const DpiScale scale = screenScale();
        const HWND list = d.item(kLayouts);
        // The columns together must fill the client area exactly: one pixel more would bring the
        // scroll bar, and less would leave a gap.
        const auto width = [&] {
            const std::vector<int> widths = columnWidths(list);
            return std::accumulate(widths.begin(), widths.end(), 0);
        };
        CRect client;
        GetClientRect(list, &client);
        CHECK(columnWidths(list).front() == scale(20));

        d.select(kDrawings, 0);
        CHECK(!scrollsSideways(list));
        CHECK(width() == client.Width());

        d.select(kDrawings, 1);
        CHECK(scrollsSideways(list));
        CHECK(fitsColumn(list, longName, 1));

        // Going back to short names must narrow the column again. A width kept from the long name
        // would leave the scroll bar in place.
        d.select(kDrawings, 0);
        CHECK(!scrollsSideways(list));
        d.click(IDCANCEL);
    });
}

TEST_CASE_FIXTURE(Batch, "the mode menu applies to every drawing, opened or not") {
    for (const wchar_t* path : {L"before.dwg", L"shown.dwg", L"after.dwg", L"never.dwg"})
        add(path);
    REQUIRE(choose([](Dialog& d) {
        d.select(kDrawings, 0);
        // The right click is what brings up the menu, so it runs as a dialog of its own, with a
        // second script inside the first. It lands on row 1, which thereby becomes the second
        // drawing to be opened.
        runDialog(
            [&] {
                d.mouse(kDrawings, d.cellPoint(kDrawings, 1, 0), {WM_RBUTTONDOWN, WM_RBUTTONUP});
            },
            [](Dialog& menu) {
                // The entries stand in the order of modes 1 to 5, so the third one sets mode 3.
                CHECK(menu.menuItems() == CStringArray{"Model space only", "All layouts", "Current layout",
                                                       "All paper spaces", "Unselect All"});
                menu.chooseMenuItem(kCurrentLayoutCommand);
            });
        d.select(kDrawings, 2);
        d.click(IDOK);
    }));
    // Opened before the menu, by the click and after it: all three end with the prototype's
    // current layout, "Plan".
    for (const int index : {0, 1, 2})
        CHECK(selectionOf(chosen(index)) == "-Model +Plan -Detail");
    // The unopened drawing has no layouts to tick yet, so the choice is kept as its mode, to be
    // applied when the layouts are known.
    CHECK(chosen(3).layouts.isEmpty());
    CHECK(chosen(3).mode == 3);
}

TEST_CASE_FIXTURE(Batch, "bookmarks can be edited in bookmark mode only") {
    add(L"a.dwg").setBookmark("First");
    add(L"b.dwg");
    REQUIRE(choose(
        [](Dialog& d) {
            CHECK(timesOpened() == 0);
            CHECK(d.row(kDrawings, 0) == CStringArray{"First", "a.dwg"});
            // A blank text is dropped and the old bookmark stays. Other text appears in the list
            // as typed, and its outer spaces are gone only in the result. The loop ends on row 1,
            // so the layouts edited below are those of b.dwg.
            for (const auto& [row, text] : {std::pair{0, "  "}, std::pair{1, " Second "}}) {
                d.select(kDrawings, row);
                d.press(VK_F2);
                d.type(text);
                d.press(VK_RETURN);
            }
            CHECK(d.items(kDrawings) == CStringArray{"First", " Second "});

            d.select(kLayouts, 1);
            d.press(VK_F3);
            // The focus is in the edit control, which starts with "Plan": a layout read from an
            // opened drawing has its own name as its bookmark.
            CHECK(fx::windowText(GetFocus()) == "Plan");
            d.type("Floor ");
            d.press(VK_RETURN);
            CHECK(d.row(kLayouts, 1) == CStringArray{"", "Floor ", "Plan"});

            // A click on another drawing ends the edit.
            d.select(kLayouts, 2);
            d.press(VK_F3);
            d.type("Stairs");
            // The pending text must be stored before the list is refilled for a.dwg. Otherwise
            // "Stairs" would be lost or end up on the third layout of the wrong drawing, which the
            // checks on chosen(0) would show.
            d.clickAt(kDrawings, d.cellPoint(kDrawings, 0, 0));
            d.click(IDOK);
        },
        true));
    CHECK(CString(chosen(0).bookmark) == "First");
    CHECK(CString(chosen(1).bookmark) == "Second");
    CHECK(CString(chosen(1).layouts.getAt(1)->bookmark) == "Floor");
    CHECK(CString(chosen(1).layouts.getAt(2)->bookmark) == "Stairs");
    CHECK(CString(chosen(0).layouts.getAt(1)->bookmark) == "Plan");
    CHECK(CString(chosen(0).layouts.getAt(2)->bookmark) == "Detail");

    choose([](Dialog& d) {
        for (const auto& [list, key] : {std::pair{kDrawings, VK_F2}, std::pair{kLayouts, VK_F3}}) {
            d.select(list, 0);
            d.press(key);
            // No edit control has taken the focus, so the key did nothing.
            CHECK(GetFocus() == d.item(list));
        }
        d.click(IDCANCEL);
    });
}

TEST_CASE_FIXTURE(Batch,
                  "a bookmark longer than its cell comes back whole from an edit that changes nothing") {
    const CString longBookmark(std::string(303, 'b'));
    ExportDrawing& drawing = add(L"a.dwg");
    drawing.setBookmark(longBookmark);
    addLayout(drawing.layouts, "Model", true);
    drawing.layouts.getAt(0)->setBookmark(longBookmark);

    REQUIRE(choose(
        [&](Dialog& d) {
            // The cell holds 259 of the 303 characters. An edit that started from the cell's text
            // would therefore cut the bookmark as soon as Enter was pressed.
            CHECK(d.row(kDrawings, 0)[0] == longBookmark.Left(259));
            for (const auto& [list, key] : {std::pair{kDrawings, VK_F2}, std::pair{kLayouts, VK_F3}}) {
                d.select(list, 0);
                d.press(key);
                CHECK(fx::windowText(GetFocus()) == longBookmark);
                d.press(VK_RETURN);
            }
            d.click(IDOK);
        },
        true));
    CHECK(CString(chosen(0).bookmark) == longBookmark);
    CHECK(CString(chosen(0).layouts.getAt(0)->bookmark) == longBookmark);
}

TEST_CASE_FIXTURE(Batch, "the canvas shows a drawing's preview, and grey for one that is missing or bad") {
    const Bytes image = fileImageOf(runLengthCodedDib());
    // One whole image, one that lacks its last byte and one of a single byte. "none.dwg" has no
    // entry at all, and "throws.dwg" gets its preview from the list instead.
    fakeTqIO().previews = {
        {L"good.dwg", image}, {L"cut.dwg", {image.begin(), image.end() - 1}}, {L"tiny.dwg", {1}}};
    for (const wchar_t* path : {L"good.dwg", L"cut.dwg", L"tiny.dwg", L"none.dwg"})
        add(path);
    add(L"throws.dwg").setPreview(image.data(), static_cast<int>(image.size()));

    REQUIRE(choose([](Dialog& d) {
        const auto shown = [&] { return d.pixel(kPreview, {20, 20}); };
        CHECK(shown() == RGB(168, 168, 168));
        for (const int row : {1, 2, 3, 4}) {
            CAPTURE(row);
            // Shows the good image before each bad one, so the grey that follows cannot be left
            // over from the previous round.
            d.select(kDrawings, 0);
            CHECK(shown() == colors::kRed);
            // Set after the good drawing is shown and before the bad one is selected, so that only
            // the last row meets the exception.
            fakeTqIO().throwFrom = row == 4 ? "lpppw" : "";
            d.select(kDrawings, row);
            CHECK(shown() == kNoPreview);
        }
        d.click(IDOK);
    }));
    CHECK(Bytes(chosen(0).preview, chosen(0).preview + chosen(0).previewSize) == image);
    // The preview that the host had supplied does not come back once reading the drawing has
    // thrown.
    CHECK(chosen(4).preview == nullptr);
}

TEST_CASE_FIXTURE(Batch, "the canvas finds a preview's pixels where its file header says they are") {
    CMemFile written;
    REQUIRE(dibWriteImage(dibOf("RRR/RRR", 8), written));
    // A reader that took the pixels to follow the headers directly would draw the gap instead of
    // red.
    fakeTqIO().previews = {
        {L"gap.dwg", withPixelGap({written.GetBytes().begin(), written.GetBytes().end()}, 100)}};
    add(L"gap.dwg");
    REQUIRE(choose([](Dialog& d) {
        d.select(kDrawings, 0);
        CHECK(d.pixel(kPreview, {20, 20}) == colors::kRed);
        d.click(IDOK);
    }));
}

TEST_CASE_FIXTURE(Batch, "progress is shown while a drawing opens, and at no other time") {
    add(L"a.dwg");
    choose([](Dialog& d) {
        // Set inside the script because it needs the dialog. It holds a reference to it, so no
        // drawing may be opened after the script has ended.
        fakeTqIO().prototype.onOpen = [&](FakeDrawing&, const CStringW&) {
            fakeTqIO().progressText("Reading a.dwg");
            // Far beyond the range of an int, so it has to be limited before it is converted. The
            // next value shows that the fraction is cut off: 42.9 gives 42 and not 43.
            fakeTqIO().progressPercent(1e300);
            fakeTqIO().progressPercent(42.9);
            CHECK((d.isVisible(kProgress) && d.isVisible(kProgressText)));
        };
        d.select(kDrawings, 0);
        CHECK(SendMessageA(d.item(kProgress), PBM_GETPOS, 0, 0) == 42);
        // Sent after the drawing has opened, so it must not reach the control.
        fakeTqIO().progressText("Too late");
        CHECK(d.text(kProgressText) == "Reading a.dwg");
        CHECK((!d.isVisible(kProgress) && !d.isVisible(kProgressText)));
        d.click(IDCANCEL);
    });
    // The callback leads to the dialog, so it must be gone once the dialog is.
    CHECK(!fakeTqIO().progressText);
}

TEST_CASE_FIXTURE(Batch, "a drawing that cannot be created or throws leaves nothing behind") {
    add(L"a.dwg");
    // A drawing without a path. It is selected when creation works again and still causes no open
    // call, hence the count of 0 below.
    add(nullptr);
    fakeTqIO().canCreate = false;
    REQUIRE(choose([](Dialog& d) {
        d.select(kDrawings, 0);
        CHECK(d.pixel(kPreview, {20, 20}) == kNoPreview);
        fakeTqIO().canCreate = true;
        d.select(kDrawings, 1);
        d.click(IDOK);
    }));
    CHECK(timesOpened() == 0);

    fakeTqIO().prototype.onOpen = [](FakeDrawing&, const CStringW&) { throw std::bad_alloc(); };
    // The exception passes out through the dialog and skips the checks in choose(). The lines
    // below repeat one of them and make sure that neither the global pointer nor the callback
    // still refers to the closed dialog.
    CHECK_THROWS_AS(choose([](Dialog& d) { d.select(kDrawings, 0); }), std::bad_alloc);
    CHECK(fakeTqIO().liveDrawings == 0);
    CHECK(g_loadingExportDlg == nullptr);
    CHECK(!fakeTqIO().progressText);
}

TEST_CASE_FIXTURE(Batch, "the use of the layer rules goes back to the host on OK only") {
    const auto toggleAnd = [this](int button) {
        return choose([&](Dialog& d) {
            CHECK(d.isEnabled(kLayerOptions) == useLayerOptions);
            d.click(kUseLayerOptions);
            // The host's flag does not change while the dialog is open, so it still tells how the
            // box stood at the start. If it was off, the click has just turned it on, and the
            // button for the rules must now work.
            if (!useLayerOptions)
                d.click(kLayerOptions, pressButton(IDCANCEL));
            d.click(button);
        });
    };
    CHECK(!toggleAnd(IDCANCEL));
    CHECK(!useLayerOptions);
    CHECK(toggleAnd(IDOK));
    CHECK(useLayerOptions);
    CHECK(toggleAnd(IDOK));
    CHECK(!useLayerOptions);
    // Without a list there is nothing to choose from, and no dialog appears: the call runs without
    // a script. The empty batch in the runs above, in contrast, can be confirmed.
    CHECK(createAdvancedExportParam(nullptr, false, &useLayerOptions) == nullptr);
}
