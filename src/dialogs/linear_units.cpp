#include "dialogs/linear_units.h"

namespace {

constexpr int kMaxPrecision = 8;

CString precisionSample(LinearUnits units, int precision, char separator) {
    const CString decimals = precision > 0 ? separator + std::string(precision, '0') : "";
    const CString fraction = precision > 0 ? " 1/" + std::to_string(1 << precision) : "";
    switch (units) {
    case LinearUnits::scientific:
        return "0" + decimals + "E+01";
    case LinearUnits::engineering:
        return "0'-0" + decimals + '"';
    case LinearUnits::architectural:
        return "0'-0" + fraction + '"';
    case LinearUnits::fractional:
        return "0" + fraction;
    default:
        return "0" + decimals;
    }
}

} // namespace

CStringArray precisionSamples(LinearUnits units, char decimalSeparator) {
    CStringArray samples;
    for (int precision = 0; precision <= kMaxPrecision; ++precision)
        samples.push_back(precisionSample(units, precision, decimalSeparator));
    return samples;
}
