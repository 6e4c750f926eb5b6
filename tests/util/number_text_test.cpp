/*
 * Pins how numbers are read from and written as text, largely through tables of inputs with their
 * exact results. A separator is passed wherever the user's own setting is not what is being
 * tested, so that the machine cannot change the outcome. One case sets the process-wide C locale
 * and has to put it back for the cases that run after it.
 */
#include "util/number_text.h"

#include "support/test.h"
#include "util/truncate.h"

#include <fx/handle.h>

#include <clocale>

TEST_CASE("parseLocaleDouble accepts only a whole, finite number") {
    // A value that no row parses to, so finding it afterwards proves that nothing was stored. A
    // refused text may still store the number it begins with: "1.234,5" with a comma stores 1.234
    // and "abc" stores 0, while an empty text, an infinity or an overflow stores nothing.
    constexpr double kUntouched = 77;
    const struct {
        const char* text;
        char separator;
        bool accepted;
        double value;
    } cases[] = {
        {"1,5", ',', true, 1.5},
        {"1.5", ',', true, 1.5},
        {" -2,5e2", ',', true, -250},
        {"+.5", '.', true, 0.5},
        {"1,5", '.', false, 1},
        {"1.234,5", ',', false, 1.234},
        {"3 ", '.', false, 3},
        {"abc", '.', false, 0},
        {" ", '.', false, 0},
        {"", '.', false, kUntouched},
        {"inf", '.', false, kUntouched},
        {"nan", '.', false, kUntouched},
        {"-1e999", '.', false, kUntouched},
    };
    for (const auto& each : cases) {
        CAPTURE(CString(each.text));
        double value = kUntouched;
        CHECK(parseLocaleDouble(each.text, &value, each.separator) == each.accepted);
        CHECK(value == each.value);
    }
}

TEST_CASE("formatLocaleDouble writes fixed notation of any length") {
    CHECK(formatLocaleDouble(2.5, 3, ',') == "2,500");
    CHECK(formatLocaleDouble(-1234.567, 2, '.') == "-1234.57");
    CHECK(formatLocaleDouble(2.7, 0, ',') == "3");
    CHECK(formatLocaleDouble(2.7, -1, ',') == "3");
    CHECK(formatLocaleDouble(1e300, 6, '.').GetLength() == 301 + 1 + 6);
}

TEST_CASE("Numbers follow the user's decimal separator unless another is given") {
    const CString text = CString("0") + TqUI::g_systemInfo.getDecimalSep() + "25";
    double value = 0;
    CHECK(formatLocaleDouble(0.25, 2) == text);
    CHECK(parseLocaleDouble(text, &value));
    CHECK(value == 0.25);
}

TEST_CASE("Numbers do not depend on a locale that the host gives the C runtime") {
    // German writes a decimal comma, so a parser that relied on the C runtime's separator would
    // stop after the 1 of "1.5".
    REQUIRE(std::setlocale(LC_NUMERIC, "German"));
    const fx::ScopeExit restore([] { std::setlocale(LC_NUMERIC, "C"); });
    double value = 0;
    CHECK(parseLocaleDouble("1.5", &value, '.'));
    CHECK(value == 1.5);
    CHECK(formatLocaleDouble(1.5, 1, '.') == "1.5");
}

TEST_CASE("formatBinaryFraction rounds, reduces and carries") {
    // With 3 bits, 5.0625 is 40.5 eighths and rounds up to 41, which is 5 1/8; 5.06 is 40.48
    // eighths and falls to 40, which is 5. With no bits the fraction is cut off, not rounded.
    const std::tuple<double, short, const char*> cases[] = {
        {5.5, 3, "5 1/2"},    {-0.375, 3, "-0 3/8"},
        {5.0625, 3, "5 1/8"}, {5.06, 3, "5"},
        {5.999, 3, "6"},      {5.9, 0, "5"},
        {5.9, -2, "5"},       {1e10 + 0.25, 1000, "10000000000 1/4"},
        {INFINITY, 3, "inf"},
    };
    for (const auto& [value, bits, text] : cases)
        CHECK(formatBinaryFraction(value, bits) == text);
}

TEST_CASE("Feet and inches, where twelve rounded inches are a foot") {
    CHECK(formatFeetInch(65.5, 2, '.') == "5'-5.50\"");
    CHECK(formatFeetInch(-5.5, 1, ',') == "-0'-5,5\"");
    // 23.999 rounds to 24.00 inches, which must carry into the feet instead of showing as
    // 1'-12.00.
    CHECK(formatFeetInch(23.999, 2, '.') == "2'-0.00\"");
    CHECK(formatFeetFractionInch(65.5, 3) == "5'-5 1/2\"");
    CHECK(formatFeetFractionInch(-23.999, 3) == "-2'-0\"");
    CHECK(formatFeetFractionInch(12e10, 3) == "10000000000'-0\"");
}

TEST_CASE("formatByteSize changes its unit only above 1024") {
    const std::pair<int64_t, const char*> cases[] = {
        {-5000, "-5000 Bytes"},    {1024, "1024 Bytes"},       {1025, "1.00 KB"},
        {1 << 20, "1024.00 KB"},   {(1 << 20) + 1, "1.00 MB"}, {3LL << 29, "1.50 GB"},
        {1LL << 41, "2048.00 GB"},
    };
    for (const auto& [bytes, expected] : cases) {
        // The old text shows that the result replaces what the string held.
        CString text = "old";
        formatByteSize(bytes, text);
        CHECK(text == expected);
    }
}

TEST_CASE("truncateToInt truncates toward zero and saturates") {
    const std::pair<double, int> cases[] = {
        {2.9, 2}, {-2.9, -2}, {3e9, INT_MAX}, {-INFINITY, INT_MIN}, {NAN, 0}};
    for (const auto& [value, expected] : cases)
        CHECK(truncateToInt(value) == expected);
}
