/*
 * Builds and keeps the geometry of a watermark: the text is expanded, laid out as glyphs, turned,
 * and cut into triangle strips, in that order. Whatever changes the glyphs or strips also drops
 * the extent and the stamp that drawing derived from them. Assigning settings does not rebuild
 * anything, so buildOutline has to run again before the geometry follows them.
 */
#include "watermark/watermark.h"

#include "util/angles.h"
#include "watermark/matrix_2d.h"
#include "watermark/stamp.h"
#include "watermark/text_layout.h"
#include "watermark/text_macros.h"

#include <algorithm>
#include <unordered_map>

namespace {

// Every text is laid out at one size and scaled when it is drawn.
constexpr int kFontHeight = 600;
constexpr int kFontWidth = 300;
constexpr int kSplineSteps = 3;

constexpr int kFullTurn = 360;

// The visitor is copied for each contour, so what it gathers has to be held by reference.
void forEachPoint(auto& glyphs, auto visit) {
    for (auto& glyph : glyphs)
        for (auto& contour : glyph.contours())
            std::for_each(contour.begin(), contour.end(), visit);
}

} // namespace

CWaterMark& CWaterMark::operator=(const CWaterMark& other) {
    WaterMarkSettings::operator=(other);
    return *this;
}

// Defined where Stamp is complete, which the pointer to one needs.
CWaterMark::CWaterMark() = default;

CWaterMark::~CWaterMark() {
    freeTriangleStrips();
}

bool CWaterMark::buildOutline() {
    // Noted before the test for a blank text, so that such a text counts as built for these names
    // too.
    m_builtFileName = g_waterMarkFileName;
    m_builtLayoutName = g_waterMarkLayoutName;
    CString text;
    expandText(text);
    // Cut after the expansion, since a macro can make the text longer than what was typed.
    text = text.Truncated(kMaxWaterMarkText);
    if (text.View().find_first_not_of(' ') == std::string_view::npos) {
        clearOutline();
        return false;
    }

    Point2D pen;
    buildGlyphOutlines(text, {Font, kFontHeight, kFontWidth}, pen, kSplineSteps);
    // The remainder of a negative number is negative in C++, hence the second step: -45 becomes
    // 315, and 720 becomes 0, which needs no turn.
    if (const int degrees = (Angle % kFullTurn + kFullTurn) % kFullTurn) {
        CMatrix2D rotation;
        rotation.setRotation(degrees * kDegToRad);
        // Has to come before the strips are cut, because transform leaves those where they are.
        transform(rotation);
    }
    return buildTriangleStrips();
}

bool CWaterMark::isBuiltForCurrentNames() const {
    return m_builtFileName == g_waterMarkFileName && m_builtLayoutName == g_waterMarkLayoutName;
}

bool CWaterMark::buildGlyphOutlines(const char* text, const FontDescription& font, Point2D& pen,
                                    int splineSteps) {
    clearOutline();
    if (!text)
        return false;
    m_outlineText = text;
    m_glyphs = layOutText(text, font, pen, splineSteps);
    return true;
}

bool CWaterMark::buildTriangleStrips() {
    freeTriangleStrips();
    // Turning is linear, so the glyphs of one character differ by a shift alone: each character is cut into
    // triangles once, and its strips are moved to its other places.
    std::unordered_map<uint16_t, std::pair<const CGlyphOutline*, const gpc_tristrip*>> cut;
    // The map points into both lists, so their entries must stay in place while strips are added.
    // When a known shape cannot be reused, the glyph is cut on its own. Only the entry just added
    // is ever removed, and the map does not hold that one.
    for (CGlyphOutline& glyph : m_glyphs) {
        gpc_tristrip* strips = m_strips.addTail();
        if (!strips)
            continue;
        if (const auto known = cut.find(glyph.code());
            known != cut.end() && glyph.triangulateLike(*known->second.first, *known->second.second, *strips))
            continue;
        if (glyph.triangulate(*strips))
            cut.try_emplace(glyph.code(), &glyph, strips);
        else
            m_strips.removeTail();
    }
    return !m_strips.isEmpty();
}

void CWaterMark::freeTriangleStrips() {
    forgetPlacement();
    // The entries have no destructor of their own, so their arrays must be freed before the list
    // lets go of them.
    for (gpc_tristrip& strips : m_strips)
        gpc_free_tristrip(&strips);
    m_strips.removeAll();
}

void CWaterMark::forgetPlacement() {
    m_extent.reset();
    m_stamp.reset();
}

void CWaterMark::clearOutline() {
    forgetPlacement();
    m_outlineText.Empty();
    m_glyphs.removeAll();
}

void CWaterMark::transform(const CMatrix2D& matrix) {
    forgetPlacement();
    forEachPoint(m_glyphs,
                 [&](Point2D& point) { matrix.transformPoint(point.x, point.y, &point.x, &point.y); });
}

void CWaterMark::translate(double dx, double dy) {
    // Returning here keeps the extent and the stamp, which a shift by nothing leaves valid.
    if (dx == 0 && dy == 0)
        return;
    forgetPlacement();
    const auto move = [&](Point2D& point) { point = point + Point2D{dx, dy}; };
    forEachPoint(m_glyphs, move);
    // The strips are const here, but that does not extend to the vertex arrays they point to.
    for (const gpc_tristrip& ofGlyph : m_strips)
        for (const gpc_vertex_list& strip : ofGlyph.strips())
            std::ranges::for_each(strip.vertices(), move);
}

void CWaterMark::getBounds(double& minX, double& minY, double& maxX, double& maxY, bool& noPointYet) const {
    forEachPoint(m_glyphs, [&](Point2D point) {
        // The caller owns the flag, so bounds can be gathered over several watermarks. Without any
        // point, the flag stays set and the bounds stay untouched.
        if (std::exchange(noPointYet, false)) {
            minX = maxX = point.x;
            minY = maxY = point.y;
        }
        minX = std::min(minX, point.x);
        minY = std::min(minY, point.y);
        maxX = std::max(maxX, point.x);
        maxY = std::max(maxY, point.y);
    });
}
