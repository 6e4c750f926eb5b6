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

} // namespace

void escapeXmlTextW(CStringW& text) {
    CStringW escaped;
    for (const wchar_t character : text)
        appendEscaped(escaped, character);
    text = std::move(escaped);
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
