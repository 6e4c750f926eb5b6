/*
 * Sorts DXF records into a Model in a single pass over the file. The header sets the code page by
 * which later names are decoded, so it has to come before the tables and entities. Layers and
 * linetypes are entered under upper-case keys that lead to indices, at their definition or at
 * their first use, whichever comes first. Entities gather in one list for each block, and finish
 * then hands these lists to the layouts, for only by then are block handles and tab order known.
 */
#include "dxf_loader.h"

#include <algorithm>
#include <cmath>

namespace tqio {

namespace {

using std::numbers::pi;

constexpr wchar_t kModelBlock[] = L"*MODEL_SPACE";
/// The block of the paper-space layout that was last in use. Its entities are in the ENTITIES section.
constexpr wchar_t kPaperBlock[] = L"*PAPER_SPACE";
// Versions are compared as text, so AC1018 sorts before this one and AC1032 after it.
constexpr std::string_view kFirstUtf8Version = "AC1021";
constexpr std::wstring_view kCodePagePrefix = L"ANSI_";
constexpr int kByLayerColor = 256;

constexpr struct {
    std::string_view variable;
    SummaryKind kind;
} kSummaryVariables[] = {
    {"$HYPERLINKBASE", kSummaryHyperlinkBase},
    {"$TITLE", kSummaryTitle},
    {"$SUBJECT", kSummarySubject},
    {"$AUTHOR", kSummaryAuthor},
    {"$COMMENTS", kSummaryComments},
    {"$KEYWORDS", kSummaryKeywords},
    {"$LASTSAVEDBY", kSummaryLastSavedBy},
    {"$ACADVER", kSummarySavedVersion},
};

/// A layer that is off has its colour negated.
uint8_t colorIndexOf(int value) {
    // The range is tested before the sign is dropped, so abs never meets the lowest int. -3 gives
    // 3; 0 and 256 give kForegroundColor.
    const bool inTable = value != 0 && value >= -UINT8_MAX && value <= UINT8_MAX;
    return inTable ? static_cast<uint8_t>(std::abs(value)) : kForegroundColor;
}

/// In hundredths of a millimetre; negative values name a default.
std::optional<double> lineWeightOf(const DxfRecord& record) {
    const int weight = record.integer(370, -1);
    return weight >= 0 ? std::optional(weight / 100.0) : std::nullopt;
}

ViewDirection directionOf(WorldPoint eye) {
    ViewDirection direction;
    // An eye at (0, -1, 0) gives -pi/2, which the added turn makes 3pi/2. Straight above, at (0,
    // 0, 1), this angle keeps its default and the other one is pi/2.
    if (eye.x != 0 || eye.y != 0)
        direction.fromXAxis = std::fmod(std::atan2(eye.y, eye.x) + 2 * pi, 2 * pi);
    if (eye.x != 0 || eye.y != 0 || eye.z != 0)
        direction.fromXYPlane = std::atan2(eye.z, std::hypot(eye.x, eye.y));
    return direction;
}

/// In two halves, because one bulge cannot make a whole circle.
std::vector<Vertex> arcPath(const DxfRecord& record) {
    const WorldPoint centre = record.point(10);
    const double radius = record.number(40);
    const double start = record.number(50);
    // From 350 to 10 degrees the difference is -340, which becomes 20. A circle has no angles, so
    // both are read as 0 and the sweep becomes 360.
    double sweep = std::fmod(record.number(51) - start, 360);
    if (sweep <= 0)
        sweep += 360;

    std::vector<Vertex> path;
    for (const double degrees : {start, start + sweep / 2, start + sweep}) {
        const double angle = degrees * pi / 180;
        // A bulge is the tangent of a quarter of the angle it spans. Each half spans sweep / 2,
        // hence the 8: a full circle gives the tangent of 45 degrees, 1, for each semicircle.
        path.push_back({{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle), centre.z},
                        std::tan(sweep / 8 * pi / 180)});
    }
    return path;
}

std::vector<Vertex> polylinePath(const DxfRecord& record) {
    const double elevation = record.number(38);
    std::vector<Vertex> path;
    // Vertices repeat the same codes, of which text() would find only the last, so the groups are
    // walked in file order: 10 opens a vertex, 20 and 42 complete it.
    for (const auto& [code, value] : record.groups) {
        if (code == 10)
            path.push_back({{parseNumber(value), 0, elevation}});
        else if (code == 20 && !path.empty())
            path.back().point.y = parseNumber(value);
        else if (code == 42 && !path.empty())
            path.back().bulge = parseNumber(value);
    }
    // Repeating the first vertex adds the closing edge, whose bulge is that of the last stored
    // vertex.
    if (const bool closed = record.integer(70) & 1; closed && !path.empty())
        path.push_back(path.front());
    return path;
}

/// The corners are stored crosswise, and a triangle may leave out the fourth.
std::vector<Vertex> solidPath(const DxfRecord& record) {
    const WorldPoint first = record.point(10);
    const WorldPoint third = record.point(12);
    // Stored corners (0,0), (1,0), (0,1), (1,1) are walked as 1, 2, 4, 3 and back to 1, which goes
    // round the square instead of crossing it.
    return {
        {first}, {record.point(11)}, {record.text(13).empty() ? third : record.point(13)}, {third}, {first}};
}

/// The geometry alone; the path is empty for the kinds that are not drawn.
Entity shapeOf(const DxfRecord& record) {
    Entity entity;
    if (record.type == "POINT") {
        entity.path = {{record.point(10)}};
    } else if (record.type == "LINE") {
        entity.path = {{record.point(10)}, {record.point(11)}};
    } else {
        entity.filled = record.type == "SOLID";
        if (entity.filled)
            entity.path = solidPath(record);
        else if (record.type == "ARC" || record.type == "CIRCLE")
            entity.path = arcPath(record);
        else if (record.type == "LWPOLYLINE")
            entity.path = polylinePath(record);
        // Points and lines are in world coordinates already; the other kinds lie in a plane of
        // their own that this normal sets.
        if (!entity.path.empty())
            entity.normal = record.point(210, entity.normal);
    }
    return entity;
}

} // namespace

void DxfLoader::add(std::string_view section, const DxfRecord& record) {
    if (section == "HEADER") {
        addVariable(record);
        return;
    }
    // Adds 0 or 1. Entities of old files may lack a handle, so there a layer name is enough.
    m_objectCount += !record.text(5).empty() || (section == "ENTITIES" && !record.text(8).empty());

    // A BLOCK record names the block for all that follow until the next one. Only paper-space
    // blocks are collected from there. The layout called Model is passed over because layout 0
    // stands for it.
    if (section == "TABLES")
        addTableEntry(record);
    else if (section == "ENTITIES")
        addEntity(record.integer(67) ? kPaperBlock : kModelBlock, record);
    else if (section == "BLOCKS" && record.type == "BLOCK")
        m_currentBlock = keyOf(record.text(2));
    else if (section == "BLOCKS" && m_currentBlock.starts_with(kPaperBlock))
        addEntity(m_currentBlock, record);
    else if (record.type == "LAYOUT" && keyOf(record.text(1)) != L"MODEL")
        m_layouts.insert({record.integer(71), {decode(record.text(1)), std::string(record.text(330))}});
}

Model DxfLoader::finish() && {
    const auto addLayout = [this](const CString& name, const CStringW& block) {
        if (m_paperSpaceIsCurrent && block == kPaperBlock)
            m_model.currentLayout = m_model.layouts.size();
        m_model.layouts.push_back({name, std::move(m_blocks[block])});
    };
    m_model.layouts[0].entities = std::move(m_blocks[kModelBlock]);
    // The map goes by tab order. A handle without a BLOCK_RECORD gives an empty block name, and so
    // a layout without entities.
    for (const auto& [order, layout] : m_layouts)
        addLayout(layout.name, m_blocksByHandle[layout.blockHandle]);
    // Old files have a paper space but no layouts.
    if (m_layouts.empty() && m_blocks.contains(kPaperBlock))
        addLayout("Layout1", kPaperBlock);

    m_model.summary[kSummaryObjectCount] = std::to_string(m_objectCount);
    return std::move(m_model);
}

void DxfLoader::addVariable(const DxfRecord& record) {
    const std::string_view name = record.type;
    // UTF-8 wins in whichever order the two variables come; otherwise ANSI_1252 gives code page
    // 1252.
    if (name == "$ACADVER" && record.text(1) >= kFirstUtf8Version)
        m_codePage = CP_UTF8;
    else if (name == "$DWGCODEPAGE" && m_codePage != CP_UTF8 &&
             keyOf(record.text(3)).starts_with(kCodePagePrefix))
        m_codePage = parseInteger(record.text(3).substr(kCodePagePrefix.size()));
    else if (name == "$TILEMODE")
        m_paperSpaceIsCurrent = record.integer(70, 1) == 0;
    else if (name == "$LTSCALE")
        m_model.linetypeScale = record.number(40, 1);
    else if (name == "$PSLTSCALE")
        m_model.paperSpaceLinetypeScaling = record.integer(70) != 0;
    else if (name == "$LUNITS")
        m_model.linearUnits = static_cast<int16_t>(record.integer(70));
    else if (name == "$LUPREC")
        m_model.linearPrecision = static_cast<int16_t>(record.integer(70));

    for (const auto& [variable, kind] : kSummaryVariables)
        if (name == variable && !record.text(1).empty())
            m_model.summary[kind] = decode(record.text(1));
}

void DxfLoader::addTableEntry(const DxfRecord& record) {
    const std::string_view name = record.text(2);
    if (record.type == "LTYPE" && !isInherited(name)) {
        // If a layer used the name first, the entry made then is filled in at the same index.
        // Assigning anew also empties the pattern, so a repeated definition does not add its
        // dashes twice.
        Linetype& linetype = m_model.linetypes[linetypeNamed(name)];
        linetype = {decode(name), decode(record.text(3))};
        for (const auto& [code, value] : record.groups)
            if (code == 49)
                linetype.pattern.push_back(parseNumber(value));
    } else if (record.type == "LAYER") {
        Layer& layer = m_model.layers[layerNamed(name)];
        const bool frozen = record.integer(70) & 1;
        layer.on = record.integer(62) >= 0 && !frozen;
        layer.colorIndex = colorIndexOf(record.integer(62));
        layer.linetype = isInherited(record.text(6)) ? 0 : linetypeNamed(record.text(6));
        layer.millimetres = lineWeightOf(record).value_or(0);
    } else if (record.type == "STYLE") {
        for (const std::string_view font : {record.text(3), record.text(4)})
            if (!font.empty())
                m_model.fonts.push_back(decode(font));
    } else if (record.type == "VPORT" && keyOf(name) == L"*ACTIVE") {
        m_model.direction = directionOf(record.point(16));
    } else if (record.type == "BLOCK_RECORD") {
        m_blocksByHandle[std::string(record.text(5))] = keyOf(name);
    }
}

void DxfLoader::addEntity(const CStringW& block, const DxfRecord& record) {
    Entity entity = shapeOf(record);
    // Tested before the names are looked up, so an entity that is not drawn adds no layer or
    // linetype.
    if (entity.path.empty() || record.integer(60) != 0) // Group 60 hides an entity.
        return;

    entity.type = record.type;
    entity.handle = CString(record.text(5, "0"));
    entity.layer = layerNamed(record.text(8));
    if (const int color = record.integer(62, kByLayerColor); color != kByLayerColor)
        entity.colorIndex = colorIndexOf(color);
    if (!isInherited(record.text(6)))
        entity.linetype = linetypeNamed(record.text(6));
    entity.millimetres = lineWeightOf(record);
    entity.linetypeScale = record.number(48, 1);
    m_blocks[block].push_back(std::move(entity));
}

size_t DxfLoader::layerNamed(std::string_view name) {
    // The index is the list's size before the push, so map and list must grow together. An empty
    // name means layer 0, which is there from the start.
    const auto [entry, added] =
        m_layerIndices.try_emplace(keyOf(name.empty() ? "0" : name), m_model.layers.size());
    if (added)
        m_model.layers.push_back({decode(name)});
    return entry->second;
}

size_t DxfLoader::linetypeNamed(std::string_view name) {
    const auto [entry, added] = m_linetypeIndices.try_emplace(keyOf(name), m_model.linetypes.size());
    if (added)
        m_model.linetypes.push_back({decode(name)});
    return entry->second;
}

CStringW DxfLoader::decodeWide(std::string_view text) const {
    // No code page makes more UTF-16 units than it has bytes.
    CStringW wide(text.size(), L'\0');
    const int size = static_cast<int>(text.size());
    wide.resize(MultiByteToWideChar(m_codePage, 0, text.data(), size, wide.data(), size));
    // The call returns 0 for empty text and for a code page it cannot use; fx::toWide then
    // converts instead.
    return wide.empty() ? fx::toWide(text) : wide;
}

CStringW DxfLoader::keyOf(std::string_view name) const {
    CStringW key = decodeWide(name);
    CharUpperBuffW(key.data(), static_cast<DWORD>(key.size()));
    return key;
}

bool DxfLoader::isInherited(std::string_view linetype) const {
    const CStringW key = keyOf(linetype);
    return key.empty() || key == L"BYLAYER" || key == L"BYBLOCK";
}

} // namespace tqio
