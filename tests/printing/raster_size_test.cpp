/*
 * Checks the size arithmetic for raster files, mostly at the edges of its ranges.
 */
#include "printing/raster_size.h"

#include "support/test.h"

TEST_CASE("the file size estimate counts whole kilobytes, and never overflows") {
    // The figures fit 3 bytes a pixel plus 54: 349507 pixels give 1048575 bytes, just within 1024
    // Kb, and one more pixel passes it.
    const std::pair<CSize, const char*> cases[] = {
        {{0, 0}, "1.0 Kb"},
        {{100, 100}, "30.0 Kb"},
        {{349'507, 1}, "1024.0 Kb"},
        {{349'508, 1}, "1.0 Mb"},
        {{1000, 800}, "2.3 Mb"},
        {{40'000, 40'000}, "4577.6 Mb"},
        {{INT_MAX, INT_MAX}, "13194139521024.0 Mb"},
    };
    for (const auto& [size, text] : cases)
        CHECK(formatFileSizeEstimate(size) == text);
}

TEST_CASE("raster sizes round halves up and stay within the range of int") {
    CHECK(heightForWidth(5, 2) == 3);
    CHECK(widthForHeight(5, 0.5) == 3);
    CHECK(widthForHeight(INT_MAX, 2) == INT_MAX);
    CHECK(heightForWidth(0, 2) == std::nullopt);
    CHECK(heightForWidth(5, aspectOf({640, 0})) == std::nullopt);
    CHECK(scaledSize(5, 4.9, 0.5) == CSize(3, 2));
    // 5e308 overflows and is held at INT_MAX, while the negative side becomes 0.
    CHECK(scaledSize(5, -5, 1e308) == CSize(INT_MAX, 0));
    CHECK(sizeBetween({INT_MAX, 10}, {INT_MIN, 30}) == CSize(INT_MAX, 20));
}
