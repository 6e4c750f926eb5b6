/*
 * Checks that %s alone is replaced, and that the inserted text is not searched again.
 */
#include "util/substitute.h"

#include "support/test.h"

TEST_CASE("substituteArgument treats neither text as a format") {
    CHECK(substituteArgument("%n 100% \"%s\" %d", "a%sb") == "%n 100% \"a%sb\" %d");
    CHECK(substituteArgument("No place", "name") == "No place");
}
