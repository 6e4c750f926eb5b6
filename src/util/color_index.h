// The colour table, as the library itself uses it.
#pragma once

#include <tqui/color.h>

#include <fx/string.h>

constexpr bool isColorIndex(int index) {
    return index >= 0 && index < TqUI::kColorCount;
}

/// The name that GetColorIndex gives, however long it is in the current language.
CString colorIndexName(int index);
