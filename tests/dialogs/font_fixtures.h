// What the tests of the two dialogs with replacement fonts share.
#pragma once

#include "support/dialog_driver.h"
#include "support/temp_folder.h"

constexpr int kSmallFonts = 1423;
constexpr int kBigFonts = 1424;
constexpr int kTrueTypeFonts = 1425;
constexpr int kReplaceAll = 1426;
constexpr int kTrueTypeOnly = 1433;

/// Writes the least that passes for an SHX text font, and returns its path.
inline CString writeTextFont(const TempFolder& folder, const char* name) {
    using namespace std::string_literals;
    return folder.write(name, std::string(25, 's') + "\1\0\0\0\0\0Name\0\x15\7\0"s);
}

inline CString writeBigFont(const TempFolder& folder, const char* name) {
    return folder.write(name, "any other SHX file");
}

/// The selected items of the three lists.
inline CStringArray shownFonts(const Dialog& d) {
    return {d.text(kSmallFonts), d.text(kBigFonts), d.text(kTrueTypeFonts)};
}
