#include "conversion/layer_pattern.h"

#include "util/ascii.h"

#include <algorithm>

bool matchLayerPattern(std::string_view pattern, std::string_view layerName) {
    if (pattern == kAnyLayer)
        return true;
    if (layerName.size() < pattern.size())
        return false;
    const std::string_view prefix = pattern.substr(0, pattern.find('*'));
    return std::equal(prefix.begin(), prefix.end(), layerName.begin(), [](char wanted, char actual) {
        return wanted == '?' || toAsciiLower(wanted) == toAsciiLower(actual);
    });
}

bool isValidLayerPattern(std::string_view pattern) {
    if (pattern.starts_with('*'))
        return pattern == kAnyLayer;
    return std::ranges::count(pattern, '*') <= 1 && std::ranges::any_of(pattern, isAsciiLetterOrDigit);
}
