// Character tests that, unlike those of <cctype>, do not depend on the locale and accept every byte.
#pragma once

constexpr char toAsciiLower(char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

constexpr bool isAsciiDigit(char character) {
    return character >= '0' && character <= '9';
}

constexpr bool isAsciiLetterOrDigit(char character) {
    const char lower = toAsciiLower(character);
    return (lower >= 'a' && lower <= 'z') || isAsciiDigit(character);
}
