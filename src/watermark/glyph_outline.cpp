#include "watermark/glyph_outline.h"

#include "util/byte_reader.h"
#include "watermark/contour_orientation.h"

namespace {

double toDouble(FIXED number) {
    return number.value + number.fract / 65536.0;
}

/// In font units, of which a line has 600. Turning a glyph rounds its points a little differently at
/// different places.
constexpr double kSameShapeTolerance = 1e-6;

bool isNear(Point2D a, Point2D b) {
    return std::abs(a.x - b.x) <= kSameShapeTolerance && std::abs(a.y - b.y) <= kSameShapeTolerance;
}

} // namespace

bool GlyphContour::toVertexList(gpc_vertex_list& vertices, bool& isHole) {
    vertices = {getSize(), getData()};
    isHole = !isOuterContour(vertices.vertices());
    return true;
}

bool CGlyphOutline::build(uint16_t code, const COutlineFont& font, Point2D pen, double scale,
                          GLYPHMETRICS& metrics, int splineSteps) {
    m_code = code;
    return addPolygons(font.nativeOutline(code, metrics), pen, scale, splineSteps);
}

bool CGlyphOutline::addPolygons(std::span<const BYTE> data, Point2D pen, double scale, int splineSteps) {
    const auto place = [&](POINTFX point) {
        return pen + scale * Point2D{toDouble(point.x), toDouble(point.y)};
    };
    bool added = false;
    CByteReader polygons(data);
    for (TTPOLYGONHEADER header; polygons.read(header) && header.dwType == TT_POLYGON_TYPE; added = true) {
        const auto body = polygons.readBytes(header.cb - sizeof header);
        if (!body)
            break;
        const Point2D start = place(header.pfxStart);
        addPoint(start);

        Point2D current = start;
        CByteReader curves(*body);
        for (WORD type, count; curves.read(type, count);) {
            std::vector<Point2D> points;
            for (POINTFX point; points.size() < count && curves.read(point);)
                points.push_back(place(point));
            current = addCurve(type, points, current, splineSteps);
        }
        addPoint(start,
                 polygons.remaining() > sizeof header ? PointCode::EndOfContour : PointCode::EndOfGlyph);
    }
    return added;
}

Point2D CGlyphOutline::addCurve(WORD type, std::span<const Point2D> points, Point2D current,
                                int splineSteps) {
    if (type == TT_PRIM_LINE) {
        for (const Point2D point : points)
            addPoint(current = point);
    } else if (type == TT_PRIM_QSPLINE) {
        // All but the last are control points, and the curve passes halfway between each two of those.
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            const Point2D end = i + 2 == points.size() ? points[i + 1] : 0.5 * (points[i] + points[i + 1]);
            flattenQSpline(std::exchange(current, end), points[i], end, splineSteps);
        }
    }
    return current;
}

void CGlyphOutline::addPoint(Point2D point, PointCode code) {
    if (!m_openContour && !(m_openContour = m_contours.addTail()))
        throw std::bad_alloc();
    m_openContour->append(point);
    if (code != PointCode::Point)
        m_openContour = m_contours.addTail();
}

void CGlyphOutline::flattenQSpline(Point2D start, Point2D control, Point2D end, int steps) {
    addPoint(start);
    Point2D previous = start;
    for (int step = 1; step <= steps; ++step) {
        const double t = static_cast<double>(step) / steps;
        const Point2D point = start + t * t * (start - 2 * control + end) + 2 * t * (control - start);
        if (point != std::exchange(previous, point))
            addPoint(point);
    }
}

std::optional<Point2D> CGlyphOutline::shiftFrom(const CGlyphOutline& other) const {
    if (m_code != other.m_code || m_contours.getCount() != other.m_contours.getCount())
        return std::nullopt;
    std::optional<Point2D> shift;
    auto theirs = other.m_contours.begin();
    for (const GlyphContour& mine : m_contours) {
        const GlyphContour& contour = *theirs++;
        if (mine.getSize() != contour.getSize())
            return std::nullopt;
        for (int i = 0; i < mine.getSize(); ++i) {
            const Point2D point = mine.getData()[i], before = contour.getData()[i];
            if (!shift)
                shift = point - before;
            else if (!isNear(point, before + *shift))
                return std::nullopt;
        }
    }
    return shift.value_or(Point2D{});
}

bool CGlyphOutline::triangulateLike(const CGlyphOutline& other, const gpc_tristrip& itsStrips,
                                    gpc_tristrip& strips) const try {
    const std::optional<Point2D> shift = shiftFrom(other);
    if (shift)
        copyTristrip(itsStrips, *shift, strips);
    return shift.has_value();
} catch (const std::exception&) {
    return false;
}

bool CGlyphOutline::triangulate(gpc_tristrip& strips) try {
    gpc_polygon polygon;
    const fx::ScopeExit freePolygon([&] { gpc_free_polygon(&polygon); });
    for (GlyphContour& contour : m_contours) {
        gpc_vertex_list vertices;
        if (bool isHole; contour.toVertexList(vertices, isHole))
            gpc_add_contour(&polygon, &vertices, isHole);
    }
    gpc_polygon_to_tristrip(&polygon, &strips);
    return true;
} catch (const std::exception&) {
    return false;
}
