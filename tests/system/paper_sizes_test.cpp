/*
 * Checks, through the exports of a separately loaded copy, that the library takes up a custom
 * paper size from a file.
 */
#include "support/library_copy.h"
#include "support/scratch_paper_sizes.h"
#include "support/test.h"

#include <tqui/paper_sizes.h>

TEST_CASE("the custom paper sizes are read when the library is loaded") {
    const ScratchPaperSizes file;
    file.write("Plan=420|297|1");
    // The copy has to be loaded after the write. The custom size then takes index 0 and moves
    // Letter to 1.
    const LibraryCopy copy;

    CHECK(EXPORT_OF(copy, getResetPageCount)() == 33);
    CHECK(EXPORT_OF(copy, getResetPageWidth)(0) == 420);
    CHECK(EXPORT_OF(copy, getResetPageHeight)(0) == 297);
    CHECK(EXPORT_OF(copy, getResetPageUnit)(0) == TqUI::kPaperMillimetre);
    CHECK(CString(EXPORT_OF(copy, getResetPageName)(0)) == "Plan");
    CHECK(CString(EXPORT_OF(copy, getResetPageName)(1)) == "Letter (8.50 x 11.00 Inches)");
}
