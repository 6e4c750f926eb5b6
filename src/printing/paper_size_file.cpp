/*
 * Converts between paper sizes and lines of text, and merges an edited list into lines that may
 * have changed meanwhile. The merge and the name check both build on parsing: one compares parsed
 * lines with the sizes read before, the other formats a name and parses the result.
 */
#include "printing/paper_size_file.h"

#include "util/number_text.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

/// A width or height has to exceed it.
constexpr double kMinLength = 0.001;

CString formatLength(double length) {
    // Two decimals are all that the file keeps, so a width of 8.255 does not come back unchanged.
    return formatLocaleDouble(length, 2, '.');
}

std::optional<CustomPaper> parsePaperSize(CString line) {
    // "Flyer=5.5|8.5|0" splits into name, width, height and unit. Fields after the fourth are
    // ignored.
    const CStringArray fields = line.Trim().Split(kPaperFieldSeparators);
    if (line.View().starts_with("//") || fields.size() < 4)
        return std::nullopt;
    const double width = leadingNumber(fields[1], '.');
    const double height = leadingNumber(fields[2], '.');
    if (width <= kMinLength || height <= kMinLength)
        return std::nullopt;
    return CustomPaper(fields[0], width, height, std::strtol(fields[3], nullptr, 10));
}

CString formatPaperSize(const CustomPaper& paper) {
    return CString::Format("%s=%s|%s|%d", paper.getName().GetString(),
                           formatLength(paper.getWidth()).GetString(),
                           formatLength(paper.getHeight()).GetString(), paper.getUnit());
}

} // namespace

// With A and B read, A and C edited, and the lines A, a comment and B, the result is A, the
// comment and C. Had only A been left in the edited list, the line of B would be dropped.
CStringArray mergePaperSizes(const CStringArray& lines, const CustomPaperList& read,
                             const CustomPaperList& edited) {
    std::vector<const CustomPaper*> unmatched;
    for (const CustomPaper& paper : read)
        unmatched.push_back(&paper);
    // The lines that hold a size as it was read are the user's places; every other line is someone else's.
    const auto takeReadPlace = [&](const std::optional<CustomPaper>& paper) {
        const auto same = std::ranges::find_if(unmatched, [&](const CustomPaper* p) { return paper == *p; });
        if (!paper || same == unmatched.end())
            return false;
        // Each size that was read claims one line, so a second equal line counts as someone else's
        // unless it was read twice.
        unmatched.erase(same);
        return true;
    };
    CStringArray merged;
    auto next = edited.begin();
    for (const CString& line : lines) {
        const auto paper = parsePaperSize(line);
        if (!takeReadPlace(paper)) {
            merged.push_back(line);
        } else if (next != edited.end()) {
            merged.push_back(paper == *next ? line : formatPaperSize(*next));
            ++next;
        }
    }
    for (; next != edited.end(); ++next)
        merged.push_back(formatPaperSize(*next));
    return merged;
}

CustomPaperList parsePaperSizes(const CStringArray& lines) {
    CustomPaperList papers;
    for (const CString& line : lines)
        if (const auto paper = parsePaperSize(line))
            papers.addTail(*paper);
    return papers;
}

CString formatPaperSizes(const CustomPaperList& papers) {
    CString text;
    for (const CustomPaper& paper : papers)
        text += formatPaperSize(paper) + "\r\n";
    return text;
}

bool isStorablePaperName(const char* name) {
    // The lengths and the unit are valid ones, so the outcome depends on the name alone.
    return parsePaperSize(formatPaperSize({name, 1, 1, TqUI::kPaperInch})).has_value();
}
