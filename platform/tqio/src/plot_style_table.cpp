#include "plot_style_table.h"

#include "line_reader.h"

#include <zlib.h>

namespace tqio {

namespace {

constexpr std::string_view kSignature = "PIAFILEVERSION_2.0,CTBVER1,compress";
constexpr uint32_t kLargestTable = 4 << 20;

/// A colour is 0xKKRRGGBB, with K its kind. Two values stand for the drawing's own colour.
constexpr uint32_t kTrueColorKind = 0xC2;
constexpr uint32_t kObjectColor = 0xC3FFFFFF;
constexpr uint32_t kNoColor = 0xFFFFFFFF;

struct FileHeader {
    char signature[48];
    uint32_t checksum;
    uint32_t textSize;
    uint32_t packedSize;
};

/// Every value of the text by its place in the nested blocks, such as "plot_style/0/color".
using Values = std::map<std::string, std::string>;

std::vector<BYTE> unpackText(CFile& file) {
    FileHeader header;
    if (file.Read(&header, sizeof header) != sizeof header ||
        std::string_view(header.signature, kSignature.size()) != kSignature ||
        header.textSize > kLargestTable || header.packedSize > kLargestTable)
        throw FormatError("The file is not a plot-style table.");

    std::vector<BYTE> packed(header.packedSize);
    packed.resize(file.Read(packed.data(), packed.size()));
    std::vector<BYTE> text(header.textSize);
    uLongf size = header.textSize;
    if (uncompress(text.data(), &size, packed.data(), static_cast<uLong>(packed.size())) != Z_OK)
        throw FormatError("The plot-style table is damaged.");
    text.resize(size);
    return text;
}

/// Parses lines of "name{", "key=value" and "}".
Values parseValues(std::span<const BYTE> text) {
    constexpr size_t kLongestPlace = 100;
    CMemFile file(text);
    LineReader lines(file);
    Values values;
    std::string place;
    while (const std::optional<std::string_view> line = lines.next()) {
        if (const size_t equals = line->find('='); equals != std::string_view::npos)
            values[place + std::string(line->substr(0, equals))] = line->substr(equals + 1);
        else if (line->ends_with('{'))
            place.append(line->substr(0, line->size() - 1)) += '/';
        else if (*line == "}" && !place.empty())
            place.erase(place.rfind('/', place.size() - 2) + 1);
        if (place.size() > kLongestPlace)
            throw FormatError("The plot-style table is damaged.");
    }
    return values;
}

PlotStyle parseStyle(const Values& values, const std::string& place) {
    const auto valueOf = [&](const std::string& key, std::string_view fallback) -> std::string_view {
        const auto found = values.find(key);
        return found != values.end() ? found->second : fallback;
    };
    // "color" is the nearest indexed colour where "mode_color" holds a true one.
    const auto exact = static_cast<uint32_t>(parseInteger(valueOf(place + "mode_color", "-1")));
    const auto nearest = static_cast<uint32_t>(parseInteger(valueOf(place + "color", "-1")));
    const uint32_t color = exact >> 24 == kTrueColorKind ? exact : nearest;

    PlotStyle style;
    if (color != kObjectColor && color != kNoColor)
        style.color = RGB(GetBValue(color), GetGValue(color), GetRValue(color));
    // 0 keeps the drawing's own weight; the others count the table of weights from 1.
    if (const int weight = parseInteger(valueOf(place + "lineweight", "0")); weight > 0)
        style.millimetres =
            parseNumber(valueOf("custom_lineweight_table/" + std::to_string(weight - 1), "0"));
    return style;
}

} // namespace

std::optional<PlotStyleTable> readPlotStyleTable(const char* path) {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone))
        return std::nullopt;
    try {
        const Values values = parseValues(unpackText(file));
        if (!values.contains("plot_style/0/color"))
            return std::nullopt;
        // The file starts with the style of colour 1.
        PlotStyleTable table;
        for (int index = 1; index <= UINT8_MAX; ++index)
            table[index] = parseStyle(values, "plot_style/" + std::to_string(index - 1) + '/');
        return table;
    } catch (const CException&) {
        return std::nullopt;
    }
}

} // namespace tqio
