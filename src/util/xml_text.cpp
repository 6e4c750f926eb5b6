#include "util/xml_text.h"

namespace {

/// Empty for a character that stands for itself.
std::string_view replacementOf(int character) {
    switch (character) {
    case '"':
        return "&quot;";
    case '&':
        return "&amp;";
    case '\'':
        return "&#39;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '\\':
        return "/";
    default:
        return {};
    }
}

template <class Char>
void appendEscaped(std::basic_string<Char>& text, Char character) {
    const std::string_view replacement = replacementOf(character);
    if (replacement.empty())
        text += character;
    else
        text.append(replacement.begin(), replacement.end());
}

bool isXmlCharacter(wchar_t unit) {
    return unit == L'\t' || unit == L'\n' || unit == L'\r' || (unit >= 0x20 && unit < 0xD800) ||
           (unit >= 0xE000 && unit <= 0xFFFD);
}

} // namespace

void escapeXmlTextW(CStringW& text) {
    CStringW escaped;
    for (const wchar_t character : text)
        appendEscaped(escaped, character);
    text = std::move(escaped);
}

void escapeXmlMarkupW(CStringW& text) {
    CStringW escaped;
    for (const wchar_t character : text) {
        if (character == L'\\')
            escaped += character;
        else
            appendEscaped(escaped, character);
    }
    text = std::move(escaped);
}

void replaceForbiddenXmlCharacters(CStringW& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (IS_SURROGATE_PAIR(text[i], text[i + 1]))
            ++i;
        else if (!isXmlCharacter(text[i]))
            text[i] = L'\uFFFD';
    }
}

void escapeXmlText(CString& text) {
    const std::string_view source = text.View();
    std::string escaped;
    for (size_t i = 0; i < source.size(); ++i) {
        const bool hasTrailByte = fx::characterLength(source, i) == 2;
        appendEscaped(escaped, source[i]);
        if (hasTrailByte)
            escaped += source[++i];
    }
    text = std::move(escaped);
}

void escapeXmlTextUPlus(CString& text) {
    const std::string_view source = text.View();
    std::string escaped;
    for (size_t i = 0; i < source.size(); ++i) {
        const auto byte = static_cast<BYTE>(source[i]);
        if (byte < 0x80)
            appendEscaped(escaped, source[i]);
        else if (++i < source.size())
            escaped += CString::Format("U+%X%X", static_cast<BYTE>(source[i]), byte).View();
        else
            escaped += CString::Format("U+00%X", byte).View();
    }
    text = std::move(escaped);
}
