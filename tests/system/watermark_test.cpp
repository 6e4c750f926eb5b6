/*
 * Checks when OpenGL is loaded, and takes a watermark from the manager dialog through storage to a
 * drawn page. The state at program start is kept in constants, because later tests do load OpenGL.
 */
#include "support/dialog_driver.h"
#include "support/pixel_canvas.h"
#include "support/test.h"

#include <tqui/watermark.h>

namespace {

constexpr int kNewButton = 1017;
constexpr int kTextEdit = 1018;
constexpr int kEditorOk = 1046;

/// Taken as the program starts: TqUI is loaded by then, and no test has made a watermark yet.
const bool kLibraryLoadedAtStart = GetModuleHandleA("TqUI.dll") != nullptr;
const bool kOpenGlLoadedAtStart = GetModuleHandleA("glu32.dll") || GetModuleHandleA("opengl32.dll");

} // namespace

TEST_CASE("loading the library does not load OpenGL") {
    CHECK(kLibraryLoadedAtStart);
    CHECK_FALSE(kOpenGlLoadedAtStart);
}

TEST_CASE("a watermark that the user confirms is stored, and drawn by a later handle") {
    const auto showManager = [] { return createWaterMarkSetting(true); };
    CHECK_FALSE(runDialog(showManager, pressButton(IDCANCEL)));
    const WaterMarkHandle edited = runDialog(showManager, [](Dialog& manager) {
        manager.click(kNewButton, [](Dialog& editor) {
            editor.type(kTextEdit, "~filename~");
            editor.click(kEditorOk);
        });
        manager.click(IDOK);
    });
    CHECK(edited);
    releaseWaterMarkSetting(edited);
    // Making a watermark has loaded the OpenGL utility library, which shows that the loading is
    // put off and not left out.
    CHECK(GetModuleHandleA("glu32.dll"));

    // With false no dialog is run; the handle gets the stored watermark.
    const WaterMarkHandle stored = createWaterMarkSetting(false);
    const auto widthDrawn = [&](const char* path) {
        const PixelCanvas page(612, 396);
        CHECK(drawWaterMarkToDC(stored, page, colors::kWhite, 612, 396, 50, path, "Model") == TqUI::kOk);
        return page.boundsOf(RGB(255, 160, 160)).Width();
    };
    // Four letters against one should be about four times as wide. With the extension drawn too it
    // would be 8 characters against 5, which falls short of 3 times.
    CHECK(widthDrawn("C:\\HHHH.dwg") > 3 * widthDrawn("C:\\H.dwg"));
    releaseWaterMarkSetting(stored);
    // Releasing a null handle must be harmless.
    releaseWaterMarkSetting(nullptr);
}
