/*
 * Converts between whole points and inches, millimetres or pixels, and between those lengths and
 * text. Every conversion goes through unitsPerInch, in which a pixel counts as one point. Text
 * shows rounded lengths while storage truncates, so parsing compares a side with its displayed
 * form before it converts anything.
 */
#include "watermark/page_size.h"

#include "util/number_text.h"
#include "util/units.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>

namespace {

constexpr double kPointsPerInch = 72;
/// Keeps a length that is a whole number of points, such as 279.4 mm, from being truncated to the one below.
constexpr double kRoundingSlack = 1e-9;

double unitsPerInch(LengthUnit unit) {
    if (unit == LengthUnit::Pixel)
        return kPointsPerInch;
    return unit == LengthUnit::Millimetre ? kMillimetresPerInch : 1;
}

double lengthInUnit(uint32_t points, LengthUnit unit) {
    return points * unitsPerInch(unit) / kPointsPerInch;
}

CString formatSide(uint32_t points, LengthUnit unit, char separator) {
    return formatLocaleDouble(lengthInUnit(points, unit), unit == LengthUnit::Pixel ? 0 : 2, separator);
}

// Typed text that equals the displayed form keeps the current points, because two decimals cannot
// carry them: 595 points show as "8.26" inches, and 8.26 * 72 = 594.72 would truncate to 594. A
// side of 0 points counts as no size.
std::optional<uint32_t> parseSide(const CString& digits, uint32_t current, LengthUnit unit, char separator) {
    const double length = leadingNumber(digits, separator);
    const auto points =
        digits == formatSide(current, unit, separator) ? current : lengthInPoints(length, unit);
    return points == 0u ? std::nullopt : points;
}

} // namespace

std::optional<uint32_t> lengthInPoints(double length, LengthUnit unit) {
    const double points = length * kPointsPerInch / unitsPerInch(unit) + kRoundingSlack;
    // Put as a negation so that NaN is refused too. The upper bound has to be tested before the
    // cast, which is undefined for a value that does not fit.
    if (!(length >= 0 && points < UINT32_MAX + 1.0))
        return std::nullopt;
    return static_cast<uint32_t>(points);
}

CString formatLength(uint32_t points, LengthUnit unit, char separator) {
    char text[32];
    // General notation drops trailing zeros. With 15 digits, no length that comes from 32-bit
    // points is large or small enough to need an exponent.
    char* const end = std::to_chars(std::begin(text), std::end(text), lengthInUnit(points, unit),
                                    std::chars_format::general, std::numeric_limits<double>::digits10)
                          .ptr;
    std::replace(text, end, '.', separator);
    return std::string(text, end);
}

CString formatPageSize(PageSize size, LengthUnit unit, char separator) {
    return formatSide(size.width, unit, separator) + " x " + formatSide(size.height, unit, separator);
}

bool parsePageSize(std::string_view text, LengthUnit unit, PageSize& size, char separator) {
    const auto isNumeral = [=](char c) { return (c >= '0' && c <= '9') || c == separator || c == '.'; };
    const auto firstEnd = std::ranges::find_if_not(text, isNumeral);
    const std::string_view between(firstEnd, std::find_if(firstEnd, text.end(), isNumeral));
    // "8-11" is two numbers, but in "8 x -11" the second is negative.
    if (between.size() > 1 && between.ends_with('-'))
        return false;
    std::string second;
    // Drops whatever is no numeral, so "8.5 x 11 in" leaves "11" for the second side.
    std::copy_if(firstEnd, text.end(), std::back_inserter(second), isNumeral);

    const auto width = parseSide(std::string(text.begin(), firstEnd), size.width, unit, separator);
    const auto height = parseSide(second, size.height, unit, separator);
    if (!width || !height)
        return false;
    // Assigned only once both sides are known, so a bad height cannot leave a new width behind.
    size = {*width, *height};
    return true;
}
