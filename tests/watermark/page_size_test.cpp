/*
 * Checks that page sizes, held in points at 72 to the inch, are printed and parsed in the user's
 * unit.
 */
#include "fixtures.h"

#include "watermark/page_size.h"

using enum LengthUnit;

TEST_CASE("a page size is shown in its unit, with the user's separator") {
    CHECK(formatPageSize({1224, 792}, Inch, '.') == "17.00 x 11.00");
    CHECK(formatPageSize({1224, 792}, Millimetre, ',') == "431,80 x 279,40");
    CHECK(formatPageSize({1224, UINT32_MAX}, Pixel, ',') == "1224 x 4294967295");
}

TEST_CASE("a typed page size is two numbers, or is ignored") {
    constexpr PageSize kA4{595, 841};
    // 8,26 inches are 594.72 points and round to 595, while 0,001 rounds to 0 and is refused;
    // 60000000 inches exceed 32 bits. Once the second number has begun, an x is skipped, so 2 x 3
    // reads as 23.
    const struct {
        const char* text;
        LengthUnit unit;
        std::optional<PageSize> expected;
    } cases[] = {
        {"8,5 x 11", Inch, {{612, 792}}},
        {"8.5-11", Inch, {{612, 792}}},
        {"431,8*279,4mm", Millimetre, {{1224, 792}}},
        {"100,9 by 2 x 3", Pixel, {{100, 23}}},
        {"8,26 x 11,68", Inch, kA4},
        {"8,26 x 20", Inch, {{595, 1440}}},
        {"0 x 11", Inch, {}},
        {"0,001 x 11", Inch, {}},
        {"11", Inch, {}},
        {"letters", Inch, {}},
        {"", Inch, {}},
        {"-8 x 11", Inch, {}},
        {"8 x -11", Inch, {}},
        {"8 x 60000000", Inch, {}},
    };
    for (const auto& [text, unit, expected] : cases) {
        CAPTURE(CString(text));
        PageSize size = kA4;
        CHECK(parsePageSize(text, unit, size, ',') == expected.has_value());
        // A refused text leaves the size as it was.
        CHECK(size == expected.value_or(kA4));
    }
}
