#include "support/test.h"

#include <tqui/language.h>

namespace {

/// Puts back the state of the DLLs that tests of any folder change.
void resetLibrary() {
    InitLanguageBufferDLL(nullptr, 0);
}

} // namespace

int main(int argc, char** argv) {
    return runTests(argc, argv, resetLibrary);
}
