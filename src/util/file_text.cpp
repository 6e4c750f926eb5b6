#include "util/file_text.h"

#include "util/whole_file.h"

#include <algorithm>

namespace {

using namespace std::string_view_literals;

constexpr std::string_view kLineBreaks = "\r\n\0"sv;

/// Passes over any `skipped` bytes, collects those before the next of the `terminators` and leaves the file
/// just behind that one. Reading ahead and seeking back saves a call of the system for every byte.
CString readField(CFile& file, std::string_view skipped, std::string_view terminators) {
    std::string text;
    try {
        char buffer[256];
        while (const size_t count = file.Read(buffer, sizeof buffer)) {
            std::string_view rest(buffer, count);
            if (text.empty())
                rest.remove_prefix(std::min(rest.find_first_not_of(skipped), count));
            const size_t end = rest.find_first_of(terminators);
            text += rest.substr(0, end);
            if (end != rest.npos) {
                file.Seek(-static_cast<int64_t>(rest.size() - end - 1), CFile::current);
                break;
            }
        }
    } catch (const CFileException&) {
        // The text ends where the file stops being readable.
    }
    return text;
}

} // namespace

CString readTextLine(CFile& file) {
    return readField(file, kLineBreaks, kLineBreaks);
}

CString readZeroTerminatedString(CFile& file) {
    return readField(file, {}, "\0"sv);
}

std::optional<CStringArray> readTextLines(const char* path) {
    const auto bytes = readWholeFile(path);
    return bytes ? std::optional(splitTextLines(textOf(*bytes))) : std::nullopt;
}

CStringArray splitTextLines(std::string_view text) {
    return CString(text).Split(kLineBreaks);
}
