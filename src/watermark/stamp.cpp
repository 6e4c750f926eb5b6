/*
 * Prepares a watermark's geometry once per scale and replays it for each copy. The constructor
 * measures every glyph, or its strips when triangles are wanted, and sorts it into pieces drawn in
 * full and dots. The stored boxes are already scaled, so sending a copy only adds its origin to
 * them, whereas the outlines are scaled point by point on the way out. The vertex and count
 * buffers are scratch space shared by the glyphs and the dots of a copy.
 */
#include "watermark/stamp.h"

#include "watermark/dot_cells.h"
#include "watermark/watermark.h"

#include <span>

namespace {

// Without any point the box stays empty, and that is how the constructor and send recognise a
// blank glyph.
Box2D boxOf(const CGlyphOutline& glyph) {
    Box2D box = Box2D::none();
    for (const GlyphContour& contour : glyph.contours())
        for (const Point2D point : contour)
            box.widen(point);
    return box;
}

Box2D boxOf(const gpc_tristrip& ofGlyph) {
    Box2D box = Box2D::none();
    for (const gpc_vertex_list& strip : ofGlyph.strips())
        for (const Point2D point : strip.vertices())
            box.widen(point);
    return box;
}

} // namespace

Stamp::Stamp(const CWaterMark& mark, double scale, Style style, Target target)
    : m_scale(scale), m_style(style), m_target(target) {
    // A pixel shows one dot at the most; a host may print a point with many.
    DotCells cells(target == Target::Bitmap ? 1.0 : DotCells::kLargestDot);
    const bool sendsBlanks = target == Target::HostDevice;
    // Stores the address of the piece, so the loops below must pass the watermark's own elements
    // by reference; a copy would be gone after its turn.
    const auto take = [&](const auto& piece, auto& pieces, const Box2D& box) {
        if (DotCells::isDot(box * scale))
            cells.add(box * scale);
        else if (!box.isEmpty() || sendsBlanks)
            pieces.push_back({&piece, box * scale});
    };
    if (style == Style::Triangles) {
        for (const gpc_tristrip& ofGlyph : mark.strips())
            take(ofGlyph, m_strips, boxOf(ofGlyph));
    } else {
        for (const CGlyphOutline& glyph : mark.glyphs())
            take(glyph, m_glyphs, boxOf(glyph));
    }
    m_dots = cells.dots();
}

void Stamp::send(CDwgExport& device, Point2D origin, const Box2D& visible) {
    // An empty box overlaps nothing, so blank glyphs are let through explicitly; otherwise the
    // host would never get its call for them.
    const auto shows = [&](const Box2D& box) { return box.isEmpty() || (box + origin).overlaps(visible); };
    for (const auto& [glyph, box] : m_glyphs)
        if (shows(box))
            m_style == Style::Lines ? lines(device, *glyph, origin) : polygons(device, *glyph, origin);
    for (const auto& [strips, box] : m_strips)
        if (shows(box))
            triangles(device, *strips, origin);

    // Cleared only now, because polygons() fills the same buffer for each glyph. In the other
    // styles dot() draws directly and leaves it empty, so the call below is skipped.
    m_vertices.clear();
    for (const Box2D& box : m_dots)
        if (shows(box))
            dot(device, box + origin);
    if (!m_vertices.empty()) {
        // Three dots give 15 vertices and the counts 5, 5, 5.
        m_counts.assign(m_vertices.size() / kDotCorners, kDotCorners);
        device.drawPolyPolygon(m_vertices.data(), m_counts.data(), static_cast<uint32_t>(m_counts.size()));
    }
}

// All contours of a glyph go out in one call, since a hole can be left open only if it is filled
// together with the outline around it.
void Stamp::polygons(CDwgExport& device, const CGlyphOutline& glyph, Point2D origin) {
    m_vertices.clear();
    m_counts.clear();
    for (const GlyphContour& contour : glyph.contours()) {
        for (const Point2D point : contour)
            m_vertices.push_back(place(point, origin));
        // A contour without points adds no vertices, so it gets no count either.
        if (contour.getSize() > 0)
            m_counts.push_back(contour.getSize());
    }
    device.drawPolyPolygon(m_vertices.data(), m_counts.data(), static_cast<uint32_t>(m_counts.size()));
}

void Stamp::triangles(CDwgExport& device, const gpc_tristrip& ofGlyph, Point2D origin) const {
    for (const gpc_vertex_list& strip : ofGlyph.strips()) {
        const auto points = strip.vertices();
        // Each vertex from the third on makes a triangle with the two before it: a, b, c, d gives
        // abc and bcd. A strip of fewer than three vertices sends nothing.
        for (size_t i = 2; i < points.size(); ++i) {
            const ExportVertex triangle[] = {place(points[i - 2], origin), place(points[i - 1], origin),
                                             place(points[i], origin)};
            device.drawPolygon(0, 2, triangle);
        }
    }
}

void Stamp::lines(CDwgExport& device, const CGlyphOutline& glyph, Point2D origin) const {
    for (const GlyphContour& contour : glyph.contours()) {
        // Taken by reference because the first point is recognised by its address. No closing line
        // is added, so an outline closes only where its last point repeats its first.
        for (const Point2D& point : contour) {
            const ExportVertex vertex = place(point, origin);
            if (&point == contour.begin())
                device.moveTo(vertex.x, vertex.y, 0);
            else
                device.lineTo(vertex.x, vertex.y, 0);
        }
    }
}

void Stamp::dot(CDwgExport& device, const Box2D& box) {
    // The first corner is repeated at the end, which closes the square for polygons and lines
    // alike.
    const ExportVertex corners[kDotCorners] = {{box.x.low, box.y.low},
                                               {box.x.high, box.y.low},
                                               {box.x.high, box.y.high},
                                               {box.x.low, box.y.high},
                                               {box.x.low, box.y.low}};
    if (m_style == Style::Polygons) {
        m_vertices.insert(m_vertices.end(), std::begin(corners), std::end(corners));
    } else if (m_style == Style::Triangles) {
        // The second half of the square: corners 2, 3 and 0, sharing the diagonal with the
        // triangle of corners 0, 1 and 2.
        const ExportVertex other[] = {corners[2], corners[3], corners[0]};
        device.drawPolygon(0, 2, corners);
        device.drawPolygon(0, 2, other);
    } else {
        device.moveTo(corners[0].x, corners[0].y, 0);
        for (const ExportVertex& corner : std::span(corners).subspan(1))
            device.lineTo(corner.x, corner.y, 0);
    }
}

ExportVertex Stamp::place(Point2D point, Point2D origin) const {
    // The origin is in device units and is not scaled: 10 at a scale of 0.5 from an origin of 100
    // lands on 105.
    return {point.x * m_scale + origin.x, point.y * m_scale + origin.y};
}
