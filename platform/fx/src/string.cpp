#include <fx/string.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mbstring.h>

namespace {

// No double-byte code page has a trail byte below 0x40, so white space needs no stepping by characters.
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

bool isOneOf(char character, std::string_view characters) {
    return characters.find(character) != std::string_view::npos;
}

/// The first character boundary at or after `start` where `text` stands, searching from the boundary `from`.
size_t findAtBoundary(std::string_view in, std::string_view text, size_t from, size_t start) {
    for (size_t i = from; i < in.size(); i += fx::characterLength(in, i))
        if (i >= start && in.substr(i).starts_with(text))
            return i;
    return std::string_view::npos;
}

} // namespace

CString CString::Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    std::string text(std::max(length, 0), '\0');
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

int CString::Find(char character, int start) const {
    return Find(std::string_view(&character, 1), start);
}

int CString::Find(std::string_view text, int start) const {
    const size_t found = findAtBoundary(m_text, text, 0, std::max(start, 0));
    return found == std::string_view::npos ? -1 : static_cast<int>(found);
}

int CString::FindLastOf(std::string_view characters) const {
    int last = -1;
    for (size_t i = 0; i < m_text.size(); i += fx::characterLength(m_text, i))
        if (isOneOf(m_text[i], characters))
            last = static_cast<int>(i);
    return last;
}

bool CString::EndsWith(char character) const {
    return !IsEmpty() && Find(character, GetLength() - 1) >= 0;
}

CString CString::Left(int count) const {
    return Mid(0, count);
}

CString CString::Mid(int first, int count) const {
    return m_text.substr(std::clamp(first, 0, GetLength()), std::max(count, 0));
}

CString CString::Truncated(int bytes) const {
    const size_t limit = std::clamp(bytes, 0, GetLength());
    size_t length = 0;
    while (length < limit && length + fx::characterLength(m_text, length) <= limit)
        length += fx::characterLength(m_text, length);
    return m_text.substr(0, length);
}

std::vector<CString> CString::Split(std::string_view separators) const {
    std::vector<CString> fields;
    size_t start = 0;
    for (size_t i = 0; i <= m_text.size(); i += fx::characterLength(m_text, i)) {
        if (i < m_text.size() && !isOneOf(m_text[i], separators))
            continue;
        if (i > start)
            fields.emplace_back(m_text.substr(start, i - start));
        start = i + 1;
    }
    return fields;
}

CString& CString::Trim() {
    return TrimRight().TrimLeft();
}

CString& CString::TrimLeft() {
    m_text.erase(0, m_text.find_first_not_of(kWhiteSpace));
    return *this;
}

CString& CString::TrimRight() {
    m_text.erase(m_text.find_last_not_of(kWhiteSpace) + 1);
    return *this;
}

CString& CString::MakeUpper() {
    CharUpperBuffA(m_text.data(), GetLength());
    return *this;
}

CString& CString::Replace(std::string_view from, std::string_view to) {
    if (from.empty())
        return *this;
    std::string result;
    size_t copied = 0;
    for (size_t found; (found = findAtBoundary(m_text, from, copied, 0)) != std::string_view::npos;) {
        result.append(m_text, copied, found - copied).append(to);
        copied = found + from.size();
    }
    m_text = std::move(result.append(m_text, copied));
    return *this;
}

int CString::CompareNoCase(const char* other) const {
    return fx::compareNoCase(GetString(), other);
}

CString& CString::operator+=(const CString& text) {
    m_text += text.m_text;
    return *this;
}

CString& CString::operator+=(const char* text) {
    if (text)
        m_text += text;
    return *this;
}

CString& CString::operator+=(char character) {
    m_text += character;
    return *this;
}

size_t fx::characterLength(std::string_view text, size_t position) {
    if (position + 1 >= text.size())
        return 1;
    const auto first = static_cast<BYTE>(text[position]);
    // A lead byte before what can be no trail byte is damaged text; that byte keeps its meaning.
    return first >= 0x80 && IsDBCSLeadByte(first) && static_cast<BYTE>(text[position + 1]) >= 0x40 ? 2 : 1;
}

int fx::compareNoCase(const char* left, const char* right) {
    const auto bytes = [](const char* text) {
        return reinterpret_cast<const unsigned char*>(text ? text : "");
    };
    return _mbsicmp(bytes(left), bytes(right));
}

bool fx::containsNoCase(const CStringArray& texts, const char* text) {
    return std::ranges::any_of(texts, [text](const CString& each) { return each.EqualsNoCase(text); });
}

bool fx::copyText(char* buffer, size_t bufferSize, const CString& text) {
    if (bufferSize == 0)
        return false;
    const CString fitting = text.Truncated(static_cast<int>(std::min<size_t>(bufferSize - 1, INT_MAX)));
    std::copy_n(fitting.GetString(), fitting.GetLength() + 1, buffer);
    return fitting.GetLength() == text.GetLength();
}

CStringW fx::toWide(std::string_view text) {
    const int length = static_cast<int>(text.size());
    CStringW wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), length));
    return wide;
}

CString fx::toAnsi(std::wstring_view text) {
    const auto convert = [text](char* buffer, int size) {
        return WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), buffer, size,
                                   nullptr, nullptr);
    };
    std::string ansi(convert(nullptr, 0), '\0');
    convert(ansi.data(), static_cast<int>(ansi.size()));
    return ansi;
}
