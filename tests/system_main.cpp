#include "support/test.h"

#include <tqio/tqio.h>
#include <tqui/language.h>

namespace {

/// Puts back the state of the DLLs that tests of any folder change.
void resetLibrary() {
    InitLanguageBufferDLL(nullptr, 0);
    CommonPenSets_Reset();
    DWG_SetSearchDirectories("");
    DWG_SetProgressCallBackFuns2(nullptr, nullptr, nullptr);
    DWG_SetFileAboutFunc_2(nullptr, nullptr);
}

} // namespace

int main(int argc, char** argv) {
    return runTests(argc, argv, resetLibrary);
}
