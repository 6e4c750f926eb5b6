#include <tqui/cursors.h>
#include <tqui/file_dialogs.h>

#include "imaging/dib.h"
#include "imaging/test_images.h"
#include "support/dialog_driver.h"
#include "support/fake_tqio.h"
#include "support/pixel_canvas.h"
#include "support/temp_folder.h"
#include "support/test.h"
#include "util/paths.h"

#include <dlgs.h>

using namespace colors;

namespace {

constexpr int kPane = 1100;
constexpr char kFilter[] = "A|*.a|B|*.b|C|*.c||";

/// Gives a new file a preview: a red picture with a blue square of 2 x 2 pixels in its middle.
std::vector<BYTE>& addDrawing(const TempFolder& folder, const char* name, CSize size) {
    CDib picture;
    picture.create(size.cx, size.cy, 24);
    const CDC& dc = picture.beginDraw(nullptr);
    dc.FillSolidRect({{}, size}, kRed);
    dc.FillSolidRect({{size.cx / 2 - 1, size.cy / 2 - 1}, {2, 2}}, kBlue);
    picture.endDraw();
    CMemFile file;
    picture.write(file);
    const CStringW path = fx::toWide(folder.write(name, "").View());
    return fakeTqIO().previews[path] = {file.GetBytes().begin(), file.GetBytes().end()};
}

/// Selects an entry of the shell's list, and looks at the pane.
PixelCanvas paneFor(Dialog& d, const char* name) {
    const HWND view = FindWindowExA(d.handle(), nullptr, "SHELLDLL_DefView", nullptr);
    Dialog files(FindWindowExA(view, nullptr, WC_LISTVIEWA, nullptr));
    const CStringArray names = files.items(0);
    files.select(0, static_cast<int>(std::ranges::find(names, CString(name)) - names.begin()));
    return PixelCanvas(d.item(kPane));
}

CRect centred(CSize size, CSize pane) {
    return {{(pane.cx - size.cx) / 2, (pane.cy - size.cy) / 2}, size};
}

} // namespace

TEST_CASE("the open dialog shows the selected drawing's picture, centred and unscaled, or else a text") {
    const TempFolder folder;
    addDrawing(folder, "small.a", {40, 20});
    addDrawing(folder, "large.a", {400, 300});
    addDrawing(folder, "broken.a", {40, 20}).resize(100);
    // Some writers leave a gap between the colour table and the pixels, which the pixel offset tells.
    std::vector<BYTE>& gap = addDrawing(folder, "gap.a", {40, 20});
    gap = withPixelGap(gap, 100);
    folder.write("plain.a", "");
    REQUIRE(CreateDirectoryA(folder.path("folder"), nullptr));

    const auto browse = [&](Dialog& d) {
        const PixelCanvas large = paneFor(d, "large.a");
        const CSize pane = large.size();
        const CPoint origin = centred({400, 300}, pane).TopLeft();
        CHECK(large.boundsOf(kBlue) == CRect(origin + CPoint(199, 149), CSize(2, 2)));
        CHECK(large.count(kRed) == pane.cx * pane.cy - 4);
        CHECK(d.cursorOver(kPane) == TqUI::g_cursor[TqUI::Cursor::kPointingHand]);
        const PixelCanvas gapped = paneFor(d, "gap.a");
        CHECK(gapped.boundsOf(kBlue) ==
              CRect(centred({40, 20}, pane).TopLeft() + CPoint(19, 9), CSize(2, 2)));
        CHECK(gapped.count(kRed) == 40 * 20 - 4);

        for (const CString name : {"folder", "broken.a", "plain.a"}) {
            CAPTURE(name);
            CHECK(paneFor(d, "small.a").boundsOfAllBut(kWhite) == centred({40, 20}, pane));
            const PixelCanvas none = paneFor(d, name);
            CHECK(none.count(kRed) == 0);
            CHECK(none.boundsOf(kBlack) == CRect({}, pane));
            CHECK(none.picture(centred({20, 8}, pane)).find_first_of("#?") != std::string::npos);
        }
        d.click(IDOK);
    };
    CString path;
    const auto open = [&] {
        return showDwgOpenDialog(TRUE, "a", folder.path("x.a"), OFN_NOCHANGEDIR, kFilter, nullptr, &path);
    };
    CHECK(runDialog(open, browse) == 1);
    CHECK(path == folder.path("plain.a"));
    CHECK(fakeTqIO().livePreviews == 0);

    path = "untouched";
    CHECK(runDialog(open, pressButton(IDCANCEL)) == 2);
    CHECK(path == "untouched");
}

TEST_CASE("the save dialog hands back the file type, and lets the host rewrite the name when it changes") {
    const TempFolder folder;
    TypeChangeCallback callback = nullptr;
    std::vector<int> told;
    int type = -1;
    CString path = "untouched";
    const auto save = [&] {
        return showDwgSaveDialog(FALSE, nullptr, folder.path("plan.c"), OFN_NOCHANGEDIR, kFilter, nullptr,
                                 &told, callback, 3, &type, &path);
    };
    const auto pickSecondType = [](int button) {
        return [button](Dialog& d) {
            CHECK(d.selection(cmb1) == 2);
            d.select(cmb1, 1);
            d.click(button);
        };
    };

    CHECK(runDialog(save, pickSecondType(IDCANCEL)) == 2);
    CHECK(type == -1);
    CHECK(path == "untouched");

    CHECK(runDialog(save, pressButton(IDOK)) == 1);
    CHECK(type == 3);

    CHECK(runDialog(save, pickSecondType(IDOK)) == 1);
    CHECK(type == 2);
    CHECK(path == folder.path("plan.c"));

    callback = [](void* context, CFileDialog* dialog, int filterIndex, CString* name) {
        CHECK(*name == dialog->GetFileName());
        static_cast<std::vector<int>*>(context)->push_back(filterIndex);
        *name = changeFileExt(*name, ".new");
    };
    CHECK(runDialog(save, pickSecondType(IDOK)) == 1);
    CHECK(told == std::vector{2});
    CHECK(path == folder.path("plan.new"));
}
