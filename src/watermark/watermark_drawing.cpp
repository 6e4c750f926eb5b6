/*
 * Draws a watermark on an output of a given size. The outline is moved once so that its lower left
 * corner is at (0, 0), scaled to the wanted height, and kept as a stamp that is sent to each
 * origin that the position mode yields. The extent and the stamp outlive the call, so later draws
 * of the same outline at the same scale reuse them.
 */
#include "watermark/watermark.h"

#include "imaging/print_device.h"
#include "watermark/placement.h"
#include "watermark/stamp.h"

#include <limits>

namespace {

/// What can show on a context, in logical units, with room for the rounding of coordinates.
Box2D visibleArea(HDC dc) {
    constexpr double kSlack = 2;
    RECT box;
    if (GetClipBox(dc, &box) == ERROR)
        return {};
    // On a context whose y points up the top is the larger value, so each pair is sorted first.
    return {{std::min(box.left, box.right) - kSlack, std::max(box.left, box.right) + kSlack},
            {std::min(box.top, box.bottom) - kSlack, std::max(box.top, box.bottom) + kSlack}};
}

} // namespace

bool CWaterMark::draw(CDwgExport* device, uint32_t width, uint32_t height, double scale,
                      const Box2D& visible) {
    // Only a missing outline is built here. After a change of the text, font or angle, the caller
    // has to run buildOutline.
    if (isOutlineEmpty() && !buildOutline())
        return false;
    if (SameScale && PageHeight == 0)
        return false;
    if (!m_extent) {
        Point2D low, high;
        bool noPoint = true;
        getBounds(low.x, low.y, high.x, high.y, noPoint);
        if (noPoint)
            return false;
        translate(-low.x, -low.y);
        // Set after the shift, because translate clears the extent.
        m_extent = high - low;
    }

    const Point2D extent = *m_extent;
    // Widened to 64 bits so that the product cannot overflow, then rounded down to whole units:
    // 1000 * 50 / 842 gives 59.
    const double wantedHeight =
        SameScale ? static_cast<double>(uint64_t{height} * CharHeight / PageHeight) : CharHeight * scale;
    // Nothing to show counts as success; it also keeps the division below from a zero height.
    if (wantedHeight <= 0 || extent.y <= 0)
        return true;
    // The height is that of the whole outline, with all its lines and its turn. An extent of 600
    // drawn 60 high gives 0.1 for both axes.
    const double factor = wantedHeight / extent.y;

    device->beginEntity("Watermark", "0", "0", Color, "continue", 0, 0, 0, 0, 1);
    device->setEntityColor(Color);
    using enum Stamp::Style;
    const Stamp::Style style = !Fill ? Lines : device->canFill() ? Polygons : Triangles;
    // Only a draw onto a bitmap of the library's own leaves out what cannot show; a host's device gets it
    // all.
    constexpr double kNoLimit = -std::numeric_limits<double>::infinity();
    const bool leavesOut = visible.x.low > kNoLimit || visible.y.low > kNoLimit;
    const Stamp::Target target = leavesOut ? Stamp::Target::Bitmap : Stamp::Target::HostDevice;
    // A change of the outline has already dropped the stamp, so only the scale, style and target
    // are compared.
    if (!m_stamp || !m_stamp->isFor(factor, style, target))
        m_stamp = std::make_unique<Stamp>(*this, factor, style, target);
    const Size2D page{static_cast<double>(width), static_cast<double>(height)};
    const Size2D size{extent.x * factor, extent.y * factor};
    forEachOrigin(Mode, page, size, Margin * scale + 1.0, [&](Point2D origin) {
        // Skips a copy that lies wholly outside the visible area.
        if (visible.overlaps({{origin.x, origin.x + size.width}, {origin.y, origin.y + size.height}}))
            m_stamp->send(*device, origin, visible);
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
    // Ends the page even when drawing throws, as it can when the text has to be cut into
    // triangles.
    const fx::ScopeExit endPage([&] { device.endDraw(); });
    draw(&device, width, height, 1.0, visibleArea(dc));
    return true;
}
