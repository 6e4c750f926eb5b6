// Some tests run once more in another locale, chosen by their names: "double-byte" in Chinese (code page
// 936), "in Japanese" in Japanese (932) and "decimal separator" in German.
#pragma once

#include <fx/string.h>

#include <cstdlib>

/// Whether this run was started in a locale such as "de_DE". It goes by the request, so that a test fails
/// when the locale did not take effect.
inline bool isRunIn(std::string_view locale) {
    return CString(std::getenv("LC_ALL")).View().starts_with(locale);
}

/// A text with the decimal separator of this run in place of each point.
inline CString withLocalSeparator(CString text) {
    char separator[8] = ".";
    GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, sizeof separator);
    return text.Replace(".", isRunIn("de_DE") ? "," : separator);
}

inline bool isDoubleByteRun() {
    return isRunIn("zh_CN") || isRunIn("ja_JP") || GetACP() == 936 || GetACP() == 932;
}

/// One character in code page 936; elsewhere a letter and a backslash.
inline const CString kEndsInBackslashByte = "\xD5\\";
