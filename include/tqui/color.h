// The fixed table of 256 colours into which drawings index.
//
// 0 is black; 1 to 7 are red, yellow, green, cyan, blue, magenta and white; 8 and 9 are greys; 10 to 249 are
// 24 hues of ten shades each; 250 to 255 are greys from dark to white.
#pragma once

#include <tqui/api.h>

namespace TqUI {

inline constexpr int kColorCount = 256;

/// The most that GetColorIndex writes into a name buffer, the NUL included.
inline constexpr int kColorNameSize = 256;

} // namespace TqUI

/// The colour of an index; black for one outside the table. A `name` buffer receives the colour's name in the
/// current language, such as "Red" or "Color 9".
TQUI_FUNCTION COLORREF GetColorIndex(short index, char* name = nullptr);

/// The index of the table's colour that is nearest to `color`; of several, the lowest.
TQUI_FUNCTION short GetTrueColorIndex(COLORREF color);

/// Lets the user pick a colour, starting from `index`. Returns the chosen index, or `index` when cancelled.
TQUI_FUNCTION short SelectColor(short index);
