/*
 * Starts the open dialog on a sample drawing and tells by the pixels of the preview pane whether
 * it shows a picture.
 */
#include "support/dialog_driver.h"
#include "support/pixel_canvas.h"
#include "tqio/test_drawing.h"

#include <tqui/file_dialogs.h>

TEST_CASE("the open dialog previews the real drawing that it offers") {
    const CString sample = samplePath("floor_plan.dxf");
    CString path;
    const auto open = [&] {
        return showDwgOpenDialog(TRUE, "dxf", sample, OFN_NOCHANGEDIR, "Drawings|*.dxf||", nullptr, &path);
    };
    CHECK(runDialog(open, [](Dialog& d) {
              const PixelCanvas pane(d.item(1100));
              // Without a picture the pane has a frame, and a short text in the middle.
              CHECK(pane.boundsOf(colors::kBlack) != CRect({}, pane.size()));
              // The frame alone would reach this width, so the check above has to rule it out
              // first; the short text would not.
              CHECK(pane.boundsOfAllBut(colors::kWhite).Width() > pane.size().cx / 2);
              d.click(IDOK);
          }) == TqUI::kOk);
    CHECK(path == sample);
}
