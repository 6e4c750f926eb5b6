#include "watermark/watermark.h"

#include "imaging/print_device.h"
#include "watermark/dot_cells.h"
#include "watermark/placement.h"

#include <tqio/dwg_export.h>

#include <span>

namespace {

/// Sends copies of a watermark's geometry, at one scale, to a device. A glyph so small that its shape cannot
/// show is sent as the dot that it covers, together with the others in the same unit square, so that however
/// long the text, a copy never sends more than the squares that it reaches.
class Stamp {
public:
    enum class Style { Polygons, Triangles, Lines };

    /// With `sendsBlanks`, a glyph without points is sent as a call without polygons.
    Stamp(const CWaterMark& mark, CDwgExport& device, double scale, Style style, bool sendsBlanks)
        : m_device(device), m_scale(scale), m_style(style) {
        DotCells cells;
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

    /// Sends the copy whose lower left corner is at `origin`, without what lies wholly outside `visible`.
    void send(Point2D origin, const Box2D& visible) {
        const auto shows = [&](const Box2D& box) {
            return box.isEmpty() || (box + origin).overlaps(visible);
        };
        for (const auto& [glyph, box] : m_glyphs)
            if (shows(box))
                m_style == Style::Lines ? lines(*glyph, origin) : polygons(*glyph, origin);
        for (const auto& [strips, box] : m_strips)
            if (shows(box))
                triangles(*strips, origin);
        for (const Box2D& dot : m_dots)
            if (shows(dot))
                this->dot(dot + origin);
    }

private:
    template <class Piece>
    struct Placed {
        const Piece* piece;
        /// In device units, from the lower left corner of the copy.
        Box2D box;
    };

    static Box2D boxOf(const CGlyphOutline& glyph) {
        Box2D box = Box2D::none();
        for (const GlyphContour& contour : glyph.contours())
            for (const Point2D point : contour)
                box.widen(point);
        return box;
    }

    static Box2D boxOf(const gpc_tristrip& ofGlyph) {
        Box2D box = Box2D::none();
        for (const gpc_vertex_list& strip : ofGlyph.strips())
            for (const Point2D point : strip.vertices())
                box.widen(point);
        return box;
    }

    void polygons(const CGlyphOutline& glyph, Point2D origin) {
        m_vertices.clear();
        m_counts.clear();
        for (const GlyphContour& contour : glyph.contours()) {
            for (const Point2D point : contour)
                m_vertices.push_back(place(point, origin));
            if (contour.getSize() > 0)
                m_counts.push_back(contour.getSize());
        }
        m_device.drawPolyPolygon(m_vertices.data(), m_counts.data(), static_cast<uint32_t>(m_counts.size()));
    }

    void triangles(const gpc_tristrip& ofGlyph, Point2D origin) {
        for (const gpc_vertex_list& strip : ofGlyph.strips()) {
            const auto points = strip.vertices();
            for (size_t i = 2; i < points.size(); ++i) {
                const ExportVertex triangle[] = {place(points[i - 2], origin), place(points[i - 1], origin),
                                                 place(points[i], origin)};
                m_device.drawPolygon(0, 2, triangle);
            }
        }
    }

    void lines(const CGlyphOutline& glyph, Point2D origin) {
        for (const GlyphContour& contour : glyph.contours()) {
            for (const Point2D& point : contour) {
                const ExportVertex vertex = place(point, origin);
                if (&point == contour.begin())
                    m_device.moveTo(vertex.x, vertex.y, 0);
                else
                    m_device.lineTo(vertex.x, vertex.y, 0);
            }
        }
    }

    /// A closed square in the style of the glyphs.
    void dot(const Box2D& box) {
        const ExportVertex corners[] = {{box.x.low, box.y.low},
                                        {box.x.high, box.y.low},
                                        {box.x.high, box.y.high},
                                        {box.x.low, box.y.high},
                                        {box.x.low, box.y.low}};
        if (m_style == Style::Polygons) {
            const int32_t count = std::size(corners);
            m_device.drawPolyPolygon(corners, &count, 1);
        } else if (m_style == Style::Triangles) {
            const ExportVertex other[] = {corners[2], corners[3], corners[0]};
            m_device.drawPolygon(0, 2, corners);
            m_device.drawPolygon(0, 2, other);
        } else {
            m_device.moveTo(corners[0].x, corners[0].y, 0);
            for (const ExportVertex& corner : std::span(corners).subspan(1))
                m_device.lineTo(corner.x, corner.y, 0);
        }
    }

    ExportVertex place(Point2D point, Point2D origin) const {
        return {point.x * m_scale + origin.x, point.y * m_scale + origin.y};
    }

    CDwgExport& m_device;
    double m_scale;
    Style m_style;
    std::vector<Placed<CGlyphOutline>> m_glyphs;
    std::vector<Placed<gpc_tristrip>> m_strips;
    std::vector<Box2D> m_dots;
    std::vector<ExportVertex> m_vertices;
    std::vector<int32_t> m_counts;
};

/// What can show on a context, in logical units, with room for the rounding of coordinates.
Box2D visibleArea(HDC dc) {
    constexpr double kSlack = 2;
    RECT box;
    if (GetClipBox(dc, &box) == ERROR)
        return {};
    return {{std::min(box.left, box.right) - kSlack, std::max(box.left, box.right) + kSlack},
            {std::min(box.top, box.bottom) - kSlack, std::max(box.top, box.bottom) + kSlack}};
}

} // namespace

bool CWaterMark::draw(CDwgExport* device, uint32_t width, uint32_t height, double scale,
                      const Box2D& visible) {
    if (isOutlineEmpty() && !buildOutline())
        return false;
    Point2D low, high;
    bool noPoint = true;
    getBounds(low.x, low.y, high.x, high.y, noPoint);
    if (noPoint || (SameScale && PageHeight == 0))
        return false;
    translate(-low.x, -low.y);

    const Point2D extent = high - low;
    const double wantedHeight =
        SameScale ? static_cast<double>(uint64_t{height} * CharHeight / PageHeight) : CharHeight * scale;
    if (wantedHeight <= 0 || extent.y <= 0)
        return true;
    const double factor = wantedHeight / extent.y;

    device->beginEntity("Watermark", "0", "0", Color, "continue", 0, 0, 0, 0, 1);
    device->setEntityColor(Color);
    using enum Stamp::Style;
    const Stamp::Style style = !Fill ? Lines : device->canFill() ? Polygons : Triangles;
    // Where nothing is left out, the device is the host's, which gets every call that it always got.
    const bool leavesOut = visible.x.low > -INFINITY || visible.y.low > -INFINITY;
    Stamp stamp(*this, *device, factor, style, !leavesOut);
    const Size2D page{static_cast<double>(width), static_cast<double>(height)};
    const Size2D size{extent.x * factor, extent.y * factor};
    forEachOrigin(Mode, page, size, Margin * scale + 1.0, [&](Point2D origin) {
        if (visible.overlaps({{origin.x, origin.x + size.width}, {origin.y, origin.y + size.height}}))
            stamp.send(origin, visible);
    });
    device->endEntity();
    return true;
}

bool CWaterMark::renderToDC(HDC dc, uint32_t width, uint32_t height) {
    if (PageWidth == 0 || PageHeight == 0)
        return false;
    CPrintDevice device;
    device.setDC(dc);
    device.beginDraw(0, 0, 0, width, height, 0);
    const fx::ScopeExit endPage([&] { device.endDraw(); });
    draw(&device, width, height, 1.0, visibleArea(dc));
    return true;
}
