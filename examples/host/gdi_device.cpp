/*
 * Turns page coordinates into pixels and draws them with GDI. Points go through map, which turns
 * and scales them about the page's centre, so beginDraw must have set the page's size first.
 * Colour and line width take effect through m_ink, which is rebuilt at each change and let go by
 * endDraw. renderArea wraps a whole run: it aims the drawing's view at an area, lets the drawing
 * call the device, and puts the view back.
 */
#include "gdi_device.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <span>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kSegmentsPerArc = 96;

/// GDI takes coordinates of 27 bits.
LONG toPixel(double value) {
    constexpr double kLimit = 1 << 26;
    // Clamping lets NaN through, and rounding it gives no defined result, so it becomes 0 first.
    return std::isnan(value) ? 0 : std::lround(std::clamp(value, -kLimit, kLimit));
}

/// As the library's preview maps them: black on white keeps white, so that white ink still covers.
COLORREF inColorMode(COLORREF color, int mode) {
    constexpr COLORREF kWhite = RGB(255, 255, 255);
    // The mask drops the top byte, so just red, green and blue count: RGB(255, 255, 254) already
    // turns black.
    if (mode == kBlackOnWhite)
        return (color & kWhite) == kWhite ? kWhite : RGB(0, 0, 0);
    if (mode != kGreyLevels)
        return color;
    // In doubles, not integers: for a few colours the preview's level is one less.
    const auto grey =
        static_cast<BYTE>(0.299 * GetRValue(color) + 0.587 * GetGValue(color) + 0.114 * GetBValue(color));
    return RGB(grey, grey, grey);
}

} // namespace

GdiDevice::GdiDevice(HDC dc, const Placement& placement, COLORREF background)
    : m_dc(dc), m_placement(placement),
      m_cos(std::cos(placement.degrees * kPi / 180) * placement.pixelsPerUnit),
      m_sin(std::sin(placement.degrees * kPi / 180) * placement.pixelsPerUnit), m_background(background) {}

// Turns about the page's centre. Unrotated at one pixel per unit, with a 200 x 100 page centred on
// (100, 50), the page's origin lands on (0, 100), the lower left corner.
POINT GdiDevice::map(double x, double y) const {
    x -= m_pageWidth / 2;
    y -= m_pageHeight / 2;
    // The page's y runs upwards and the context's downwards.
    return {toPixel(m_placement.centreX + x * m_cos - y * m_sin),
            toPixel(m_placement.centreY - x * m_sin - y * m_cos)};
}

bool GdiDevice::beginDraw(int32_t, int32_t, int32_t, double width, double height, int32_t) {
    m_pageWidth = width;
    m_pageHeight = height;
    m_ink.emplace(m_dc, m_color, m_penWidth);
    return true;
}

bool GdiDevice::endDraw() {
    m_ink.reset();
    return true;
}

void GdiDevice::setColor(COLORREF color, int32_t) {
    m_color = inColorMode(color, colorMode);
    // emplace destroys the old ink before it builds the new one, so the old pen is deselected
    // before it is deleted.
    m_ink.emplace(m_dc, m_color, m_penWidth);
}

void GdiDevice::setLineWidth(double width) {
    // A width below half a pixel rounds to 0, which GDI still draws one pixel wide.
    m_penWidth = toPixel(width * m_placement.pixelsPerUnit);
    m_ink.emplace(m_dc, m_color, m_penWidth);
}

void GdiDevice::drawPoint(double x, double y, double) {
    const POINT point = map(x, y);
    Rectangle(m_dc, point.x - 1, point.y - 1, point.x + 1, point.y + 1);
}

void GdiDevice::moveTo(double x, double y, double) {
    const POINT point = map(x, y);
    MoveToEx(m_dc, point.x, point.y, nullptr);
}

void GdiDevice::lineTo(double x, double y, double) {
    const POINT point = map(x, y);
    LineTo(m_dc, point.x, point.y);
}

void GdiDevice::drawArc(double x, double y, double, double radius, double startAngle, double endAngle) {
    // Counter-clockwise from start to end; equal angles are a whole circle.
    double sweep = std::fmod(endAngle - startAngle, 2 * kPi);
    // From 270 to 90 degrees the difference is -180, which becomes a sweep of 180.
    if (sweep <= 0)
        sweep += 2 * kPi;
    POINT points[kSegmentsPerArc + 1];
    for (int i = 0; i <= kSegmentsPerArc; ++i) {
        const double angle = startAngle + sweep * i / kSegmentsPerArc;
        points[i] = map(x + radius * std::cos(angle), y + radius * std::sin(angle));
    }
    Polyline(m_dc, points, kSegmentsPerArc + 1);
}

void GdiDevice::drawPolygon(int32_t first, int32_t last, const ExportVertex* vertices) {
    // Both ends are included: first 2 and last 5 make four vertices.
    if (const int32_t count = last - first + 1; count > 0)
        drawPolyPolygon(vertices + first, &count, 1);
}

void GdiDevice::drawPolyPolygon(const ExportVertex* vertices, const int32_t* counts, uint32_t polygonCount) {
    std::vector<POINT> points;
    // The counts lie one polygon after another over a single run of vertices, so their sum is the
    // number to map.
    for (const ExportVertex& vertex : std::span(vertices, std::reduce(counts, counts + polygonCount)))
        points.push_back(map(vertex.x, vertex.y));
    if (!points.empty())
        PolyPolygon(m_dc, points.data(), counts, static_cast<int>(polygonCount));
}

void renderArea(CDrawing& drawing, const DrawingArea& area, CDwgExport& device, double width, double height,
                const RenderStyle& style) {
    // Both corners are converted while the caller's view is still in force, before the window is
    // set from them.
    const ViewPoint first = drawing.worldToView(area.first);
    const ViewPoint second = drawing.worldToView(area.second);
    drawing.saveView();
    drawing.setViewWindow(first, second, width, height);
    drawing.setColorMode(device.colorMode);
    drawing.setExportDevice(&device);
    device.scale = 1;
    device.beginDraw(0, 0, 0, width, height, 0);
    // Runs on leaving the scope, even by an exception, so the drawing never keeps a pointer to a
    // device that is gone.
    const fx::ScopeExit restore([&] {
        device.endDraw();
        drawing.setExportDevice(nullptr);
        drawing.restoreView();
    });
    drawing.renderToDevice(0, 0, 0, 0, style.usePlotStyle, style.usePenSet, 1, style.lineWeightScale, 1, 0);
}
