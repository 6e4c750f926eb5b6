#include "printing/paper_size_file.h"

#include "util/number_text.h"

#include <cstdlib>
#include <optional>

namespace {

/// A width or height has to exceed it.
constexpr double kMinLength = 0.001;

CString formatLength(double length) {
    return formatLocaleDouble(length, 2, '.');
}

std::optional<CustomPaper> parsePaperSize(CString line) {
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
    return parsePaperSize(formatPaperSize({name, 1, 1, TqUI::kPaperInch})).has_value();
}
