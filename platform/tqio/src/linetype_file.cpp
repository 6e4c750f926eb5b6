/*
 * Looks up one linetype in a text file where a "*name,description" line is followed by its
 * pattern. findLinetype skips blank lines and comments until the name matches, then hands the next
 * line to parsePattern. Errors thrown on the way end in readLinetype as an empty result, the same
 * as a name that is not there.
 */
#include "linetype_file.h"

#include "line_reader.h"

namespace tqio {

namespace {

/// Parses "A,0.5,-0.25,[text or shape],-0.25".
std::vector<double> parsePattern(std::string_view line) {
    const CStringArray fields = CString(line).Split(",");
    if (fields.empty() || !fields[0].EqualsNoCase("A"))
        throw FormatError("A linetype has no pattern.");

    std::vector<double> pattern;
    bool inBrackets = false;
    for (const CString& field : std::span(fields).subspan(1)) {
        // The split also cuts bracketed parts at their commas, so fields are skipped up to the one
        // with the closing bracket: "A,0.5,-0.2,[X,Y],-0.3" gives 0.5, -0.2 and -0.3.
        if (inBrackets || field.Find('[') >= 0)
            inBrackets = field.Find(']') < 0;
        else
            pattern.push_back(parseNumber(field.View()));
    }
    return pattern;
}

std::optional<Linetype> findLinetype(LineReader& lines, const char* name) {
    std::optional<Linetype> found;
    while (const std::optional<std::string_view> line = lines.next()) {
        if (line->empty() || line->starts_with(';'))
            continue;
        // This comes before the test for '*', so a second heading in place of the pattern is an
        // error.
        if (found) {
            found->pattern = parsePattern(*line);
            return found;
        }
        if (line->starts_with('*')) {
            const size_t comma = std::min(line->find(','), line->size());
            const CString defined(trimmed(line->substr(1, comma - 1)));
            if (defined.EqualsNoCase(CString(name).Trim()))
                found = {defined, CString(trimmed(line->substr(std::min(comma + 1, line->size()))))};
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Linetype> readLinetype(const char* path, const char* name) {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone))
        return std::nullopt;
    try {
        LineReader lines(file);
        return findLinetype(lines, name);
    } catch (const CException&) {
        return std::nullopt;
    }
}

} // namespace tqio
