/*
 * Stores a changed pen on release, loads it again and edits it in the pen dialog.
 */
#include "support/dialog_driver.h"
#include "support/test.h"

#include <tqui/library.h>
#include <tqui/pen_sets.h>

TEST_CASE("the host's pens last from one run to the next, through the editor") {
    constexpr const char* kRoot = "Software\\korvane\\Quillmark\\";
    TqUI::tagPENWIDTHS& pen = TqUI::g_printPenSet.getPenWidths()[1];
    initTqUI(kRoot, nullptr, TqUI::kPenSetSettings);
    pen.colorIndex = 5;
    releaseTqUI();

    // The pens in memory are reset first, so that the 5 in the editor has to come from storage.
    TqUI::g_printPenSet.ResetPenWidthToZero();
    initTqUI(kRoot, nullptr, TqUI::kPenSetSettings);
    CHECK(runDialog(showSetPenDialog, [](Dialog& d) {
              CHECK(d.row(1152, 1)[2] == "5");
              d.click(1351);
              d.click(IDOK);
          }) == TqUI::kOk);
    // The reference still names the live pen, which the editor took from 5 to 1.
    CHECK(pen.colorIndex == 1);
}
