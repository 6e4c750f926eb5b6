// Text in the ANSI code page.
#pragma once

#include <fx/api.h>

#include <compare>
#include <string>
#include <string_view>
#include <vector>

/// An 8-bit string. Positions and lengths count bytes, but no search ever takes the trail byte of a
/// double-byte character for a character of its own.
class FX_API CString {
public:
    CString() = default;
    /// A null pointer gives an empty string.
    CString(const char* text) : m_text(text ? text : "") {}
    CString(std::string text) : m_text(std::move(text)) {}
    explicit CString(std::string_view text) : m_text(text) {}

    /// printf into a new string.
    [[nodiscard, gnu::format(gnu_printf, 1, 2)]] static CString Format(const char* format, ...);

    operator const char*() const { return m_text.c_str(); }
    const char* GetString() const { return m_text.c_str(); }
    std::string_view View() const { return m_text; }
    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }

    /// The position of the first match at or after `start`, or -1.
    int Find(char character, int start = 0) const;
    int Find(std::string_view text, int start = 0) const;
    /// The position of the last character that is one of `characters`, or -1.
    int FindLastOf(std::string_view characters) const;
    bool EndsWith(char character) const;

    /// Substrings; positions and counts are clamped to the text.
    [[nodiscard]] CString Left(int count) const;
    [[nodiscard]] CString Mid(int first, int count = INT_MAX) const;
    /// The longest start of at most `bytes` bytes that cuts no double-byte character in two.
    [[nodiscard]] CString Truncated(int bytes) const;
    /// The non-empty fields between any of the `separators`.
    [[nodiscard]] std::vector<CString> Split(std::string_view separators) const;

    /// White space is space, tab, line feed, vertical tab, form feed and carriage return.
    CString& Trim();
    CString& TrimLeft();
    CString& TrimRight();
    CString& MakeUpper();
    CString& Replace(std::string_view from, std::string_view to);

    int CompareNoCase(const char* other) const;
    bool EqualsNoCase(const char* other) const { return CompareNoCase(other) == 0; }

    CString& operator+=(const CString& text);
    CString& operator+=(const char* text);
    CString& operator+=(char character);

    friend CString operator+(CString left, const CString& right) { return std::move(left += right); }
    friend CString operator+(CString left, const char* right) { return std::move(left += right); }
    friend CString operator+(CString left, char right) { return std::move(left += right); }
    friend CString operator+(const char* left, const CString& right) { return CString(left) + right; }

    friend bool operator==(const CString& left, const CString& right) { return left.m_text == right.m_text; }
    friend bool operator==(const CString& left, const char* right) { return right && left.m_text == right; }
    friend auto operator<=>(const CString& left, const CString& right) {
        return left.m_text <=> right.m_text;
    }
    /// Without this one, GCC 12's std::ranges::less converts both strings and compares the pointers.
    friend bool operator<(const CString& left, const CString& right) { return left.m_text < right.m_text; }

private:
    std::string m_text;
};

using CStringW = std::wstring;
using CStringArray = std::vector<CString>;

namespace fx {

/// The bytes of the character that starts at `position`: 2 for a whole double-byte character, else 1.
FX_API size_t characterLength(std::string_view text, size_t position);

/// Compares in the current code page without regard to case: negative, zero or positive.
FX_API int compareNoCase(const char* left, const char* right);

FX_API bool containsNoCase(const CStringArray& texts, const char* text);

/// Copies as many whole characters as fit, always followed by a NUL. False when the text was cut.
FX_API bool copyText(char* buffer, size_t bufferSize, const CString& text);

FX_API CStringW toWide(std::string_view text);
FX_API CString toAnsi(std::wstring_view text);

} // namespace fx
