#include "text/text_table.h"

#include "util/file_text.h"

#include <fx/resource.h>

namespace {

CString unescaped(CString value) {
    // Stands in for "%%" while the single percent signs become line breaks.
    constexpr std::string_view kPlaceholder = "\x01";
    return value.Replace("%%", kPlaceholder)
        .Replace("%", "\r\n")
        .Replace(kPlaceholder, "%")
        .Replace("\\n", "\n");
}

} // namespace

void CTextTable::parseLine(const CString& line) {
    const int equals = line.Find('=');
    if (equals < 0)
        return;
    const CString key = line.Left(equals).Trim();
    const CString value = line.Mid(equals + 1);
    if (!key.IsEmpty())
        insertIfAbsent(key, value.IsEmpty() ? CString(" ") : unescaped(value));
}

bool CTextTable::loadFile(const char* path) {
    auto lines = readTextLines(path);
    clear();
    if (!lines)
        return false;
    for (CString& line : *lines)
        if (!line.Trim().View().starts_with("//"))
            parseLine(line);
    return true;
}

bool CTextTable::loadBuffer(const char* data, unsigned length) {
    const CStringArray lines = data ? splitTextLines({data, length}) : CStringArray();
    clear();
    for (const CString& line : lines)
        parseLine(line);
    return true;
}

bool CTextTable::loadResource(int id) {
    clear();
    const auto bytes = fx::resourceBytes(nullptr, MAKEINTRESOURCEA(id), "LanguageText");
    return bytes &&
           loadBuffer(reinterpret_cast<const char*>(bytes->data()), static_cast<unsigned>(bytes->size()));
}

const CString* CTextTable::find(const char* key) const {
    const auto found = key ? m_texts.find(key) : m_texts.end();
    return found != m_texts.end() ? &found->second : nullptr;
}

bool CTextTable::lookup(const char* key, CString& text) const {
    const CString* found = find(key);
    if (found)
        text = *found;
    return found != nullptr;
}
