/*
 * Runs the layer manager twice on one drawing: the first run changes a layer and confirms, and the
 * second reads the row back, so the change must have reached the drawing and not just the dialog.
 */
#include "support/dialog_driver.h"
#include "tqio/test_drawing.h"

#include <tqui/drawing_dialogs.h>

TEST_CASE("the layer manager edits a real drawing, and a very long name survives it") {
    const std::string longName(600, 'L');
    const DrawingPtr drawing = openDxf({"TABLES|0|LAYER|2|" + longName + "|62|3"});
    const auto show = [&] { return showLayerManager(drawing.get()); };
    constexpr int kList = 1057;

    CHECK(runDialog(show, [](Dialog& d) {
              d.click(1364);
              d.check(1066, false);
              d.click(IDOK);
          }) == TqUI::kOk);
    runDialog(show, [&](Dialog& d) {
        // Green comes from group 62 with colour 3, and Off from the box cleared in the first run.
        CHECK(d.row(kList, 1) == CStringArray{longName, "Off", "Green", "Continuous"});
        d.click(IDCANCEL);
    });
}

TEST_CASE("four entry points show nothing") {
    for (const auto entry :
         {showFontManager, showPictureOpenDialog, showDrawingDetailDialog, inputPasswordDialog})
        CHECK(entry() == TqUI::kCancelled);
}
