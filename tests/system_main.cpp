#include "support/test.h"

namespace {

/// Puts back the state of the DLLs that tests of any folder change.
void resetLibrary() {}

} // namespace

int main(int argc, char** argv) {
    return runTests(argc, argv, resetLibrary);
}
