#include "util/number_text.h"

#include "util/truncate.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double kInchesPerFoot = 12.0;
/// The denominator has to fit an int.
constexpr int kMaxFractionBits = 30;

/// What strtod and printf take for the point. The C runtime is shared with the host, which may set its
/// locale.
char runtimeDecimalPoint() {
    return *std::localeconv()->decimal_point;
}

const char* signOf(double value) {
    return value < 0 ? "-" : "";
}

CString unsignedFraction(double magnitude, int bits) {
    double whole = std::floor(magnitude);
    int denominator = 1 << std::clamp(bits, 0, kMaxFractionBits);
    int numerator = bits < 1 ? 0 : truncateToInt(denominator * (magnitude - whole) + 0.5);
    if (numerator == denominator) {
        whole += 1;
        numerator = 0;
    }
    if (numerator == 0)
        return CString::Format("%.0f", whole);
    for (; numerator % 2 == 0; numerator /= 2)
        denominator /= 2;
    return CString::Format("%.0f %d/%d", whole, numerator, denominator);
}

template <class FormatInches>
CString feetAndInches(double length, FormatInches formatInches) {
    double feet = std::floor(std::abs(length) / kInchesPerFoot);
    CString inches = formatInches(std::fmod(std::abs(length), kInchesPerFoot));
    // Inches that round up to twelve are another foot.
    if (inches == formatInches(kInchesPerFoot)) {
        feet += 1;
        inches = formatInches(0.0);
    }
    return CString::Format("%s%.0f'-%s\"", signOf(length), feet, inches.GetString());
}

} // namespace

bool parseLocaleDouble(const char* text, double* result, char separator) {
    if (!text || !*text)
        return false;
    std::string copy = text;
    std::ranges::replace_if(
        copy, [separator](char each) { return each == separator || each == '.'; }, runtimeDecimalPoint());
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (!std::isfinite(value))
        return false;
    *result = value;
    return *end == '\0';
}

std::optional<double> parseNumber(const char* text) {
    double number = 0;
    return parseLocaleDouble(text, &number) ? std::optional(number) : std::nullopt;
}

double leadingNumber(const char* text, char separator) {
    double number = 0;
    parseLocaleDouble(text, &number, separator);
    return number;
}

CString formatLocaleDouble(double value, short decimals, char separator) {
    std::string text(CString::Format("%.*f", std::max<int>(decimals, 0), value).View());
    std::ranges::replace(text, runtimeDecimalPoint(), separator);
    return text;
}

CString formatFeetInch(double inches, short decimals, char separator) {
    return feetAndInches(inches, [=](double rest) { return formatLocaleDouble(rest, decimals, separator); });
}

CString formatFeetFractionInch(double inches, unsigned short fractionBits) {
    return feetAndInches(inches, [=](double rest) { return unsignedFraction(rest, fractionBits); });
}

CString formatBinaryFraction(double value, short fractionBits) {
    return signOf(value) + unsignedFraction(std::abs(value), fractionBits);
}

void formatByteSize(int64_t bytes, CString& result) {
    constexpr double kStep = 1024.0;
    result = std::to_string(bytes) + " Bytes";
    auto size = static_cast<double>(bytes);
    for (const char* unit : {" KB", " MB", " GB"}) {
        if (size <= kStep)
            break;
        size /= kStep;
        result = formatLocaleDouble(size, 2, '.') + unit;
    }
}
