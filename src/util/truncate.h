#pragma once

#include <algorithm>
#include <climits>
#include <cmath>

/// Truncates toward zero like a cast, but is defined for every value: what lies beyond the range of int gives
/// the nearest end of it, and NaN gives 0.
inline int truncateToInt(double value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}
