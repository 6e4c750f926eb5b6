#pragma once

#include "containers/grow_array.h"
#include "watermark/outline_font.h"
#include "watermark/tessellator.h"

#include <tqui/linked_list.h>

#include <optional>
#include <span>

/// What follows a point of an outline.
enum class PointCode { Point = 1, EndOfContour = 2, EndOfGlyph = 3 };

/// A closed polygon: its last point repeats its first.
class GlyphContour : public CGrowArray<Point2D> {
public:
    /// The list refers to this contour's own points.
    bool toVertexList(gpc_vertex_list& vertices, bool& isHole);
};

/// The outline of one character, as polygons.
class CGlyphOutline {
public:
    /// Takes the character's outline from the font, scales it and moves its origin to `pen`. Each curve
    /// becomes `splineSteps` lines. False when it has no outline.
    bool build(uint16_t code, const COutlineFont& font, Point2D pen, double scale, GLYPHMETRICS& metrics,
               int splineSteps);
    /// The part of build that reads GGO_NATIVE data. False when it does not start with a polygon.
    bool addPolygons(std::span<const BYTE> data, Point2D pen, double scale, int splineSteps);

    /// Adds to the last contour. A code that ends it starts a new one, so a built glyph ends with an empty
    /// contour.
    void addPoint(Point2D point, PointCode code = PointCode::Point);
    /// Adds the start of a quadratic curve and `steps` further points up to its end.
    void flattenQSpline(Point2D start, Point2D control, Point2D end, int steps);

    /// Fills an empty `strips`, which the caller frees. False when the tessellator failed.
    bool triangulate(gpc_tristrip& strips);
    /// Fills an empty `strips` with the strips of `other`, moved onto this glyph. False, leaving it empty,
    /// when this glyph is not `other` shifted, or memory is short.
    bool triangulateLike(const CGlyphOutline& other, const gpc_tristrip& itsStrips,
                         gpc_tristrip& strips) const;
    /// How far `other` has to move to become this glyph, point for point; none when it differs otherwise.
    std::optional<Point2D> shiftFrom(const CGlyphOutline& other) const;

    /// A byte, or 256 times the lead byte plus the trail byte.
    uint16_t code() const { return m_code; }
    CLinkedList<GlyphContour>& contours() { return m_contours; }
    const CLinkedList<GlyphContour>& contours() const { return m_contours; }

private:
    /// Continues from `current` and returns the point reached.
    Point2D addCurve(WORD type, std::span<const Point2D> points, Point2D current, int splineSteps);

    uint16_t m_code = 0;
    CLinkedList<GlyphContour> m_contours;
    GlyphContour* m_openContour = nullptr;
};
