/*
 * Turns text into glyph outlines by taking one character code at a time off the front of the text
 * and building its outline at a pen that the caller owns. Both layouts share the typesetter, which
 * moves the pen on, so the order of the characters decides where each one lands.
 */
#include "watermark/text_layout.h"

namespace {

constexpr int kLineSplineSteps = 8;

/// Removes the first character of a text and returns its code.
uint16_t takeCharacter(std::string_view& text) {
    const size_t length = fx::characterLength(text, 0);
    // The first byte is the high one: 0x81 0x40 gives 0x8140. The cast keeps a single byte from
    // being sign-extended, so 0xE9 gives 0x00E9.
    const uint16_t code = length == 2 ? MAKEWORD(text[1], text[0]) : static_cast<BYTE>(text[0]);
    text.remove_prefix(length);
    return code;
}

/// Sets characters one after the other, in one font.
class Typesetter {
public:
    Typesetter(const FontDescription& font, Point2D& pen, int splineSteps)
        : m_font(font), m_blankAdvance(font.width), m_pen(pen), m_splineSteps(splineSteps) {}

    void set(uint16_t code, CGlyphOutline& glyph) {
        GLYPHMETRICS metrics{};
        const bool built = glyph.build(code, m_font, m_pen, 1.0, metrics, m_splineSteps);
        // A character whose outline cannot be built still takes up the width of the font.
        m_pen.x += built ? metrics.gmCellIncX + metrics.gmptGlyphOrigin.x : m_blankAdvance;
    }

private:
    COutlineFont m_font;
    int m_blankAdvance;
    Point2D& m_pen;
    int m_splineSteps;
};

void appendPoints(const CGlyphOutline& glyph, std::vector<OutlinePoint>& points) {
    // Without this, the last line would mark the final point of the glyph before, or reach into an
    // empty list.
    if (glyph.contours().isEmpty())
        return;
    for (const GlyphContour& contour : glyph.contours()) {
        for (const Point2D point : contour)
            points.push_back({PointCode::Point, point.x, point.y});
        points.back().code = PointCode::EndOfContour;
    }
    // Overwrites the end of the last contour: two triangles give Point, Point, EndOfContour,
    // Point, Point, EndOfGlyph.
    points.back().code = PointCode::EndOfGlyph;
}

} // namespace

CLinkedList<CGlyphOutline> layOutText(std::string_view text, const FontDescription& font, Point2D& pen,
                                      int splineSteps) {
    const double lineStart = pen.x;
    Typesetter typesetter(font, pen, splineSteps);
    CLinkedList<CGlyphOutline> glyphs;
    while (!text.empty()) {
        const uint16_t code = takeCharacter(text);
        if (code == '\n')
            pen.x = lineStart;
        else if (code == '\r')
            pen.y -= font.height;
        else if (CGlyphOutline* glyph = glyphs.addTail())
            typesetter.set(code, *glyph);
    }
    return glyphs;
}

std::vector<OutlinePoint> layOutLine(std::string_view text, const FontDescription& font, Point2D& pen) {
    Typesetter typesetter(font, pen, kLineSplineSteps);
    std::vector<OutlinePoint> points;
    while (!text.empty()) {
        CGlyphOutline glyph;
        typesetter.set(takeCharacter(text), glyph);
        appendPoints(glyph, points);
    }
    return points;
}
