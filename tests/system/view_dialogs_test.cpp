/*
 * Checks that the view dialogs return cancelled for null arguments, and that a host can run the
 * colour picker.
 */
#include "support/dialog_driver.h"
#include "support/test.h"

#include <tqui/color.h>
#include <tqui/view_dialogs.h>

TEST_CASE("the view dialogs show nothing for a null argument") {
    int mode = 0;
    double size = 0;
    CHECK(showSetViewportDialog(nullptr) == TqUI::kCancelled);
    CHECK(showSetUnitDialog(nullptr) == TqUI::kCancelled);
    CHECK(showSetRotateViewDialog(nullptr) == TqUI::kCancelled);
    // Each pointer is null in turn beside a valid one, so both are tested.
    CHECK(showSetPointDialog(nullptr, &size) == TqUI::kCancelled);
    CHECK(showSetPointDialog(&mode, nullptr) == TqUI::kCancelled);
}

TEST_CASE("the host can run the colour picker") {
    CHECK(runDialog([] { return SelectColor(7); },
                    [](Dialog& d) {
                        // The picker starts at 7; this button changes the choice, and OK returns
                        // it as 250.
                        d.click(1022);
                        d.click(IDOK);
                    }) == 250);
}
