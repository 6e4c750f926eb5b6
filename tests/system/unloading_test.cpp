/*
 * Loads a copy of the library, uses its watermarks, command connections and print dialog, and
 * unloads it, again and again. The copy's functions are fetched from that copy, and its lifetime
 * is a block inside each round. Counts of GDI objects and windows taken after the first rounds are
 * compared with those at the end.
 */
#include "support/dialog_driver.h"
#include "support/leaks.h"
#include "support/library_copy.h"
#include "support/pixel_canvas.h"
#include "support/test.h"

#include <tqui/command_bus.h>
#include <tqui/print_job.h>
#include <tqui/watermark.h>

namespace {

enum { kManagerNew = 1017, kEditorText = 1018, kEditorOk = 1046 };

// The mangled name depends on the type behind ULONG_PTR: y is unsigned long long in 64-bit
// programs, and m is unsigned long in 32-bit ones.
constexpr const char* kConnectName =
    sizeof(void*) == 8 ? "_ZN3zel14connect_helperEPKcyPvPFvNS_11CMDCALLBACKEyS2_PKNS_7CommandEE"
                       : "_ZN3zel14connect_helperEPKcmPvPFvNS_11CMDCALLBACKEmS2_PKNS_7CommandEE";

// Adds 1 for a release and 0 for any other code, so commands do not disturb the count.
void countRelease(zel::CMDCALLBACK code, ULONG_PTR, void* count, const zel::Command*) {
    *static_cast<int*>(count) += code == zel::kReleased;
}

void makeAndDrawWatermark(const LibraryCopy& library) {
    const WaterMarkHandle marks = runDialog([&] { return EXPORT_OF(library, createWaterMarkSetting)(true); },
                                            [](Dialog& manager) {
                                                manager.click(kManagerNew, [](Dialog& editor) {
                                                    editor.paste(kEditorText, "DRAFT");
                                                    editor.click(kEditorOk);
                                                });
                                                manager.click(IDOK);
                                            });
    const PixelCanvas page(300, 200);
    EXPORT_OF(library, drawWaterMarkToDC)(marks, page, colors::kWhite, 300, 200, 50, "plan.dwg", "Model");
    CHECK(page.boundsOfAllBut(colors::kWhite).Width() > 0);
    // The handle belongs to this copy and has to go back to it before the copy is unloaded.
    EXPORT_OF(library, releaseWaterMarkSetting)(marks);
}

} // namespace

TEST_CASE("loading, using and unloading the library over and over leaves nothing behind") {
    const auto useOnce = [] {
        int releases = 0;
        // The counter and the job stand outside the block because the library holds their
        // addresses until it is unloaded, and the counter is written during the unloading.
        PrintJobParams job{.displayArea = {{0, 0}, {10, 5}, 10, 5}};
        {
            const LibraryCopy library;
            makeAndDrawWatermark(library);

            // The connection and the print dialog are left for the unloading to clear away.
            CHECK(library.find(zel::connect_helper, kConnectName)("Redraw", 1, &releases, countRelease));
            EXPORT_OF(library, initPrintManager)(&job);
            CHECK(runDialog(EXPORT_OF(library, showPrintManager), pressButton(IDOK)) == TqUI::kOk);
            CHECK(releases == 0);
        }
        // Exactly one release: none would leave the host waiting, and two could make it free its
        // data twice.
        CHECK(releases == 1);
        CHECK_FALSE(LibraryCopy::isLoaded());
    };

    // The system fills caches of its own at first.
    useOnce();
    useOnce();
    const int objects = countGdiObjects(), windows = countWindows();
    for (int round = 0; round < 4; ++round)
        useOnce();
    // GDI objects may become fewer than at the baseline but not more, while the windows must match
    // exactly.
    CHECK(countGdiObjects() <= objects);
    CHECK(countWindows() == windows);
}
