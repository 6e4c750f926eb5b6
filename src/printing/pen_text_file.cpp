#include "printing/pen_text_file.h"

#include "text/text_table.h"
#include "util/color_index.h"
#include "util/number_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double kWidthLimit = 1000;

/// The number that the text begins with, or 0; nothing when it is not finite.
std::optional<double> finiteNumber(const CString& text) {
    double number = text.IsEmpty() ? 0 : NAN;
    parseLocaleDouble(text, &number, '.');
    return std::isnan(number) ? std::nullopt : std::optional(number);
}

/// Whether the text, after white space, begins with a number as the standard conversion reads one. A width
/// has to: "5,abc" or "5," is no pen of width 0.
bool beginsWithNumber(const CString& text) {
    const std::string_view view = text.View();
    size_t next = std::min(view.find_first_not_of(" \t\n\v\f\r"), view.size());
    const auto skip = [&](std::string_view characters) {
        if (next < view.size() && characters.find(view[next]) != std::string_view::npos)
            ++next;
    };
    skip("+-");
    skip(".");
    return next < view.size() && std::isdigit(static_cast<unsigned char>(view[next]));
}

/// "colour, width", or a width alone, which prints in colour 0.
std::optional<TqUI::tagPENWIDTHS> parsePen(const CString& text) {
    const int comma = text.Find(',');
    const long color = std::strtol(text.Left(comma), nullptr, 10);
    const CString widthText = text.Mid(comma + 1);
    const auto width = beginsWithNumber(widthText) ? finiteNumber(widthText) : std::nullopt;
    if (!isColorIndex(color) || !width || *width < 0 || *width >= kWidthLimit)
        return std::nullopt;
    return TqUI::tagPENWIDTHS{*width, static_cast<int32_t>(*width), static_cast<int16_t>(color)};
}

} // namespace

bool parsePenSetTextFile(const char* path, PenTable& pens, double& minWidth) {
    CTextTable texts;
    CString text;
    if (!texts.loadFile(path) || !texts.find("PenSetName") || !texts.lookup("MinWidth", text))
        return false;
    const auto minimum = finiteNumber(text);
    if (!minimum)
        return false;

    PenTable parsed = plainPens();
    for (int i = 0; i < TqUI::kColorCount; ++i) {
        if (!texts.lookup(CString::Format("Pen_%d", i), text))
            continue;
        const auto pen = parsePen(text);
        if (!pen)
            return false;
        parsed[i] = *pen;
    }
    pens = parsed;
    minWidth = *minimum;
    return true;
}
