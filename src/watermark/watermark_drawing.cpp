#include "watermark/watermark.h"

#include "imaging/print_device.h"
#include "watermark/placement.h"

#include <tqio/dwg_export.h>

namespace {

/// Sends copies of a watermark's geometry, at one scale, to a device.
class Stamp {
public:
    /// The ways to send a copy whose lower left corner is at the given point.
    using Style = void (Stamp::*)(Point2D);

    Stamp(const CWaterMark& mark, CDwgExport& device, double scale)
        : m_mark(mark), m_device(device), m_scale(scale) {}

    void polygons(Point2D origin) {
        for (const CGlyphOutline& glyph : m_mark.glyphs()) {
            m_vertices.clear();
            m_counts.clear();
            for (const GlyphContour& contour : glyph.contours()) {
                for (const Point2D point : contour)
                    m_vertices.push_back(place(point, origin));
                if (contour.getSize() > 0)
                    m_counts.push_back(contour.getSize());
            }
            m_device.drawPolyPolygon(m_vertices.data(), m_counts.data(),
                                     static_cast<uint32_t>(m_counts.size()));
        }
    }

    void triangles(Point2D origin) {
        for (const gpc_tristrip& ofGlyph : m_mark.strips()) {
            for (const gpc_vertex_list& strip : ofGlyph.strips()) {
                const auto points = strip.vertices();
                for (size_t i = 2; i < points.size(); ++i) {
                    const ExportVertex triangle[] = {place(points[i - 2], origin),
                                                     place(points[i - 1], origin), place(points[i], origin)};
                    m_device.drawPolygon(0, 2, triangle);
                }
            }
        }
    }

    void lines(Point2D origin) {
        for (const CGlyphOutline& glyph : m_mark.glyphs()) {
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
    }

private:
    ExportVertex place(Point2D point, Point2D origin) const {
        return {point.x * m_scale + origin.x, point.y * m_scale + origin.y};
    }

    const CWaterMark& m_mark;
    CDwgExport& m_device;
    double m_scale;
    std::vector<ExportVertex> m_vertices;
    std::vector<int32_t> m_counts;
};

/// The logical y that can show on a context, with room for the rounding of coordinates.
Interval visibleRows(HDC dc) {
    constexpr double kSlack = 2;
    RECT box;
    if (GetClipBox(dc, &box) == ERROR)
        return {};
    return {std::min(box.top, box.bottom) - kSlack, std::max(box.top, box.bottom) + kSlack};
}

} // namespace

bool CWaterMark::draw(CDwgExport* device, uint32_t width, uint32_t height, double scale, Interval visibleY) {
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
    Stamp stamp(*this, *device, factor);
    const Stamp::Style style = !Fill               ? &Stamp::lines
                               : device->canFill() ? &Stamp::polygons
                                                   : &Stamp::triangles;
    const Size2D page{static_cast<double>(width), static_cast<double>(height)};
    const Size2D size{extent.x * factor, extent.y * factor};
    forEachOrigin(Mode, page, size, Margin * scale + 1.0, [&](Point2D origin) {
        if (visibleY.overlaps({origin.y, origin.y + size.height}))
            (stamp.*style)(origin);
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
    draw(&device, width, height, 1.0, visibleRows(dc));
    return true;
}
