// The geometry of a watermark at one scale, ready to be sent to a device at each of its places.
#pragma once

#include "watermark/glyph_outline.h"

#include <tqio/dwg_export.h>

#include <vector>

class CWaterMark;

/// Sends copies of a watermark's geometry, at one scale, to a device. A glyph so small that its shape cannot
/// show is sent as the dot that it covers, together with the others in the same unit square, so that however
/// long the text, a copy never sends more than the squares that it reaches. Refers to the watermark's glyphs
/// and strips, and is made again when they change.
class Stamp {
public:
    enum class Style { Polygons, Triangles, Lines };
    /// Where the copies go: a host's device, which gets a call without polygons for a glyph without points,
    /// and whose unit may be many pixels; or a bitmap of the library's own, whose unit is a pixel.
    enum class Target { HostDevice, Bitmap };

    Stamp(const CWaterMark& mark, double scale, Style style, Target target);

    bool isFor(double scale, Style style, Target target) const {
        return scale == m_scale && style == m_style && target == m_target;
    }

    /// Sends the copy whose lower left corner is at `origin`, without what lies wholly outside `visible`.
    void send(CDwgExport& device, Point2D origin, const Box2D& visible);

private:
    static constexpr int32_t kDotCorners = 5;

    template <class Piece>
    struct Placed {
        const Piece* piece;
        /// In device units, from the lower left corner of the copy.
        Box2D box;
    };

    void polygons(CDwgExport& device, const CGlyphOutline& glyph, Point2D origin);
    void triangles(CDwgExport& device, const gpc_tristrip& ofGlyph, Point2D origin) const;
    void lines(CDwgExport& device, const CGlyphOutline& glyph, Point2D origin) const;
    /// A closed square in the style of the glyphs. As polygons, the dots of a copy are gathered for one call,
    /// since they do not overlap.
    void dot(CDwgExport& device, const Box2D& box);
    ExportVertex place(Point2D point, Point2D origin) const;

    double m_scale;
    Style m_style;
    Target m_target;
    std::vector<Placed<CGlyphOutline>> m_glyphs;
    std::vector<Placed<gpc_tristrip>> m_strips;
    std::vector<Box2D> m_dots;
    std::vector<ExportVertex> m_vertices;
    std::vector<int32_t> m_counts;
};
