// The patterns of layer rules. <tqui/layer_options.h> describes their syntax.
#pragma once

#include <string_view>

/// The one pattern that matches names shorter than itself.
inline constexpr std::string_view kAnyLayer = "*";

bool matchLayerPattern(std::string_view pattern, std::string_view layerName);

/// Whether the user may enter the pattern: "*" alone, or a text with an ASCII letter, a digit or a
/// double-byte character and at most one "*", which does not come first.
bool isValidLayerPattern(std::string_view pattern);
