#include "support/scratch_paper_sizes.h"
#include "support/temp_folder.h"
#include "support/test.h"

#include <fx/handle.h>
#include <tqui/paper_sizes.h>

TEST_CASE("the custom paper sizes are read when the library is loaded") {
    const ScratchPaperSizes file;
    file.write("Plan=420|297|1");

    // The library is loaded already, so only a copy of it starts afresh.
    const TempFolder folder;
    char path[MAX_PATH];
    GetModuleFileNameA(GetModuleHandleA("TqUI.dll"), path, MAX_PATH);
    const HMODULE copy = LoadLibraryA(folder.write("Copy.dll", fileContents(path)));
    REQUIRE(copy);
    const fx::ScopeExit unload([copy] { FreeLibrary(copy); });
    const auto exported = [copy]<class Function>(Function*, const char* name) {
        return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(copy, name)));
    };

    CHECK(exported(getResetPageCount, "getResetPageCount")() == 33);
    CHECK(exported(getResetPageWidth, "getResetPageWidth")(0) == 420);
    CHECK(exported(getResetPageHeight, "getResetPageHeight")(0) == 297);
    CHECK(exported(getResetPageUnit, "getResetPageUnit")(0) == TqUI::kPaperMillimetre);
    const auto nameAt = exported(getResetPageName, "getResetPageName");
    CHECK(CString(nameAt(0)) == "Plan");
    CHECK(CString(nameAt(1)) == "Letter (8.50 x 11.00 Inches)");
}
