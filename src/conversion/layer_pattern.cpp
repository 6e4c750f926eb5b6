#include "conversion/layer_pattern.h"

#include "util/ascii.h"

#include <fx/string.h>

#include <algorithm>
#include <vector>

namespace {

/// The characters of a text, a double-byte one whole.
std::vector<std::string_view> charactersOf(std::string_view text) {
    std::vector<std::string_view> characters;
    for (size_t at = 0; at < text.size(); at += characters.back().size())
        characters.push_back(text.substr(at, fx::characterLength(text, at)));
    return characters;
}

/// Only a single-byte letter has a case: the trail byte of a double-byte character is no letter.
bool isSameCharacter(std::string_view wanted, std::string_view actual) {
    if (wanted.size() == 1 && actual.size() == 1)
        return toAsciiLower(wanted.front()) == toAsciiLower(actual.front());
    return wanted == actual;
}

} // namespace

bool matchLayerPattern(std::string_view pattern, std::string_view layerName) {
    if (pattern == kAnyLayer)
        return true;
    const auto wanted = charactersOf(pattern), actual = charactersOf(layerName);
    if (actual.size() < wanted.size())
        return false;
    return std::equal(wanted.begin(), std::ranges::find(wanted, kAnyLayer), actual.begin(),
                      [](std::string_view one, std::string_view other) {
                          return one == "?" || isSameCharacter(one, other);
                      });
}

bool isValidLayerPattern(std::string_view pattern) {
    if (pattern.starts_with('*'))
        return pattern == kAnyLayer;
    // A double-byte character names a layer as well as a letter does.
    return std::ranges::count(pattern, '*') <= 1 &&
           std::ranges::any_of(charactersOf(pattern), [](std::string_view character) {
               return character.size() > 1 || isAsciiLetterOrDigit(character.front());
           });
}
