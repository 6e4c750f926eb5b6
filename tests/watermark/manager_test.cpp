#include "fixtures.h"

#include "resources/watermark_ids.h"
#include "support/dialog_driver.h"
#include "support/layout_check.h"
#include "support/leaks.h"
#include "support/locales.h"
#include "support/pixel_canvas.h"
#include "support/temp_folder.h"
#include "watermark/watermark_list_dlg.h"

#include <tqui/cursors.h>

#include <fx/file.h>

namespace {

struct Manager {
    CWatermarkListDlg manager;
    WaterMarkList& list = manager.watermarks();

    int run(std::initializer_list<WaterMarkSettings> stored, const Script& script) {
        writeWaterMarksToRegistry(listOf(stored));
        manager.loadFromRegistry();
        return runDialog([&] { return manager.DoModal(); }, script);
    }
};

CStringArray storedNames() {
    WaterMarkList stored;
    readWaterMarksFromRegistry(stored);
    return namesOf(stored);
}

Script editText(const char* text, int button) {
    return [=](Dialog& editor) {
        editor.paste(IDC_WM_TEXT, text);
        editor.click(button);
    };
}

int previewPixels(Dialog& d, COLORREF color) {
    return PixelCanvas(d.item(IDC_WMLIST_PREVIEW)).count(color);
}

} // namespace

TEST_CASE_FIXTURE(Manager, "New starts from the preview page, and adds only what the editor confirms") {
    const int result = run({}, [](Dialog& d) {
        CHECK(d.title() == "Watermark manager");
        CHECK(layoutFaults(d.handle()) == CStringArray{});
        d.click(IDC_WMLIST_NEW, editText("dropped", IDCANCEL));
        for (const int id : {IDC_WMLIST_MODIFY, IDC_WMLIST_DELETE, IDC_WMLIST_SAVE, IDOK})
            CHECK_FALSE(d.isEnabled(id));

        d.select(IDC_WMLIST_PAGE_SIZE, 12);
        CHECK(d.text(IDC_WMLIST_UNIT) == "MM");
        d.select(IDC_WMLIST_UNIT, 2);
        CHECK(d.text(IDC_WMLIST_PAGE_SIZE) == "595 x 841");
        d.type(IDC_WMLIST_PAGE_SIZE, "600 x 400");
        d.click(IDC_WMLIST_NEW, editText("kept", IDC_WM_OK));
        CHECK(d.items(IDC_WMLIST_NAMES) == CStringArray{"kept"});
        CHECK(previewPixels(d, WaterMarkSettings().Color) > 0);
        CHECK(d.cursorOver(IDC_WMLIST_PREVIEW) == TqUI::g_cursor[TqUI::Cursor::kPointingHand]);
        d.click(IDOK);
    });
    CHECK(result == IDOK);
    CHECK(storedNames() == CStringArray{"kept"});
    CHECK(
        settingsOf(*list.getAt(0)) ==
        WaterMarkSettings{
            .Name = "kept", .Text = "kept", .Unit = LengthUnit::Pixel, .PageWidth = 600, .PageHeight = 400});
}

TEST_CASE_FIXTURE(Manager, "the preview page is shown and typed with the decimal separator") {
    run({}, [](Dialog& d) {
        d.type(IDC_WMLIST_PAGE_SIZE, withLocalSeparator("8.5 x 11.25"));
        d.focus(IDC_WMLIST_UNIT);
        d.select(IDC_WMLIST_UNIT, 1);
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
        CHECK(settingsOf(*list.getAt(1)) == b);
        CHECK(list.getAt(1)->outlineText() == "[filename]");

        runDialog(
            [&] {
                d.mouse(IDC_WMLIST_NAMES, {5, 3},
                        {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP});
            },
            editText("z", IDC_WM_OK));
        CHECK(d.items(IDC_WMLIST_NAMES) == CStringArray{"z", "b", "c"});

        d.select(IDC_WMLIST_NAMES, 1);
        d.click(IDC_WMLIST_DELETE, messageBox("Are you sure to delete the item ?", IDNO));
        CHECK(previewPixels(d, colors::kBlue) > 0);
        d.click(IDC_WMLIST_DELETE, pressButton(IDYES));
        CHECK(previewPixels(d, colors::kBlue) == 0);
        CHECK(d.items(IDC_WMLIST_NAMES) == CStringArray{"z", "c"});
        CHECK(namesOf(list) == CStringArray{"z", "c"});
        CHECK_FALSE(d.isEnabled(IDC_WMLIST_DELETE));
        d.click(IDCANCEL);
    });
    CHECK(storedNames() == CStringArray{"a", "b", "c"});
}

TEST_CASE_FIXTURE(Manager, "the manager saves and loads files, and reports both failures") {
    const TempFolder folder;
    const CString foreign = folder.write("foreign.wmk", "something else");
    run({{.Name = "a"}, {.Name = "b"}}, [&](Dialog& d) {
        d.click(IDC_WMLIST_SAVE, chooseFile(folder.path("set")));

        const CString taken = folder.path("taken.wmk");
        CFile other;
        const Script chooseAndBeForestalled = [&](Dialog& chooser) {
            chooseFile(taken)(chooser);
            REQUIRE(other.Open(taken, CFile::modeWrite | CFile::modeCreate));
        };
        d.click(IDC_WMLIST_SAVE, chooseAndBeForestalled, messageBox("Saving file failed: " + taken));

        d.click(IDC_WMLIST_LOAD, chooseFile(foreign), messageBox("Loading file failed: " + foreign));
        CHECK(d.items(IDC_WMLIST_NAMES).empty());
        CHECK_FALSE(d.isEnabled(IDOK));

        d.click(IDC_WMLIST_LOAD, chooseFile(folder.path("set.wmk")));
        CHECK(d.items(IDC_WMLIST_NAMES) == CStringArray{"a", "b"});
        d.click(IDOK);
    });
}

TEST_CASE("the watermark dialogs leave no GDI object behind") {
    CHECK(leakedGdiObjects([] {
              Manager().run({{.Text = "A"}}, [](Dialog& d) {
                  d.click(IDC_WMLIST_NEW, editText("B", IDC_WM_OK));
                  d.click(IDCANCEL);
              });
          }) == 0);
}
