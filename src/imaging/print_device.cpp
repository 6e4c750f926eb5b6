/*
 * Draws pages through GDI, turned by quarter turns inside the paper. Points, lines and arcs go
 * through turnAndOffset, get the y shift and are clamped to integers, while images are drawn in
 * the caller's mapping, after which the flipped one is put back. The context has to be set before
 * beginDraw, which stores the paper size that the turns need and selects the first pen and brush.
 * Colour and line width live in members from which the tools are rebuilt, and clips nest as saved
 * context states.
 */
#include "imaging/print_device.h"

#include "imaging/dib.h"
#include "imaging/polygon_cutting.h"
#include "util/angles.h"
#include "util/truncate.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr double kLineWidthTolerance = 1e-7;
constexpr double kAngleTolerance = 1e-9;

/// GDI refuses coordinates beyond 2^27, and the ends of the 32-bit range would wrap around in its mapping.
constexpr int kMaxCoordinate = 100'000'000;
/// GDI may work out every pixel of an arc's circle, visible or not, so larger arcs are drawn as chords.
constexpr double kMaxGdiRadius = 100'000;
/// The same goes for the round ends of a line; a pen of this width covers any page.
constexpr int kMaxPenWidth = 100'000;
/// And for every row of a polygon, so one that reaches farther than this is cut down to what can show.
constexpr int kMaxUncutCoordinate = 250'000;

int toCoordinate(double value) {
    return std::clamp(truncateToInt(value), -kMaxCoordinate, kMaxCoordinate);
}

// The grey weights add up to 1, so the result fits a byte: pure red gives 0.299 * 255 = 76. The
// mask with white ignores the top byte of the colour. Modes other than these two pass the colour
// through.
COLORREF mapColor(COLORREF color, int colorMode) {
    if (colorMode == kGreyLevels) {
        const auto grey =
            static_cast<BYTE>(0.299 * GetRValue(color) + 0.587 * GetGValue(color) + 0.114 * GetBValue(color));
        return RGB(grey, grey, grey);
    }
    if (colorMode == kBlackOnWhite && (color & kWhite) != kWhite)
        return kBlack;
    return color;
}

/// The angle from start to end, counter-clockwise. Equal angles stand for a whole circle.
double sweepOf(double startAngle, double endAngle) {
    // The remainder lies between -pi and pi, and a full turn is added unless it is clearly
    // positive: from 0 to 3/2 pi it is -pi/2, which becomes 3/2 pi.
    const double difference = std::remainder(endAngle - startAngle, kTwoPi);
    return difference > kAngleTolerance ? difference : difference + kTwoPi;
}

/// How many chords keep within a quarter of a device unit of an arc.
int chordCount(double radius, double sweep) {
    // A chord over an angle a strays about radius * a * a / 8 from its arc, which is a quarter at
    // a = sqrt(2 / radius). A whole circle of radius 200,000 takes 1 + 1986 chords, and the cap on
    // the radius keeps the count below 45,000.
    return 1 + truncateToInt(sweep * std::sqrt(std::min<double>(std::abs(radius), kMaxCoordinate) / 2));
}

bool reachesFar(std::span<const CPoint> points) {
    return std::ranges::any_of(points, [](CPoint point) {
        return std::max(std::abs(point.x), std::abs(point.y)) > kMaxUncutCoordinate;
    });
}

/// Fills polygons as one shape, without what lies so far outside the clip that not even its outline shows.
void fillNearClip(HDC dc, std::span<const CPoint> points, std::span<const int32_t> counts) {
    CRect clip;
    if (GetClipBox(dc, &clip) == ERROR)
        return;
    // With y upwards the top of the clip is the greater value, so the edges are put in order
    // first.
    const auto [left, right] = std::minmax(clip.left, clip.right);
    const auto [top, bottom] = std::minmax(clip.top, clip.bottom);
    const auto widened = [](double edge, int direction) {
        return toCoordinate(edge + direction * kMaxPenWidth);
    };
    // The margin exceeds half the widest pen, so the outline along the cut edges stays out of the
    // clip.
    const CRect bounds(widened(left, -1), widened(top, -1), widened(right, 1), widened(bottom, 1));

    std::vector<CPoint> cutPoints;
    std::vector<int> cutCounts;
    for (const int32_t count : counts) {
        if (const auto part = cutPolygon(points.first(count), bounds); part.size() > 1) {
            cutPoints.insert(cutPoints.end(), part.begin(), part.end());
            cutCounts.push_back(static_cast<int>(part.size()));
        }
        // Moves on by the uncut count, even when nothing of this polygon was kept.
        points = points.subspan(count);
    }
    if (!cutCounts.empty())
        PolyPolygon(dc, cutPoints.data(), cutCounts.data(), static_cast<int>(cutCounts.size()));
}

bool loadTurned(CDib& image, HBITMAP bitmap, int quarterTurns) {
    if (!image.createFromBitmap(bitmap))
        return false;
    switch (quarterTurns) {
    case 1:
        return image.rotate90();
    case 2:
        return image.rotate180();
    case 3:
        return image.rotate270();
    default:
        return true;
    }
}

} // namespace

void CPrintDevice::setMappingState(int mode, int extentX, int extentY, int originX, int originY, int yShift) {
    m_callerMapping = {mode, {extentX, extentY}, {originX, originY}};
    m_yShift = yShift;
}

bool CPrintDevice::beginDraw(int32_t, int32_t, int32_t, double width, double height, int32_t) {
    // The width is reset first because setColor builds the pen from it.
    m_lineWidth = 0;
    setColor(kBlack, -1);
    m_paperWidth = width;
    m_paperHeight = height;
    return true;
}

bool CPrintDevice::endDraw() {
    // Clips end first, since endClip selects the pen and brush again and would undo the release
    // below.
    while (!m_clipLevels.empty())
        endClip();
    m_pen.Reset();
    m_brush.Reset();
    return true;
}

template <class Call>
int CPrintDevice::withoutTools(Call call) {
    m_pen.Deselect();
    m_brush.Deselect();
    const int result = call();
    // RestoreDC brings back the tools of the saved state, so the current ones are selected again.
    // A colour set inside a clip therefore stays in force after it.
    m_pen.Reselect(m_dc);
    m_brush.Reselect(m_dc);
    return result;
}

void CPrintDevice::setClipPolygon(int32_t count, const ExportVertex* vertices) {
    // Pushed before the check, so that an ignored clip still has an entry for its endClip to take.
    m_clipLevels.push_back(0);
    if (count < 3 || !vertices)
        return;
    const auto points = toDevice({vertices, static_cast<size_t>(count)});
    m_clipLevels.back() = withoutTools([&] { return SaveDC(m_dc); });
    BeginPath(m_dc);
    PolyPolygon(m_dc, points.data(), &count, 1);
    EndPath(m_dc);
    // RGN_AND intersects with the clip in force, so an inner clip does not reveal more than the
    // outer ones.
    SelectClipPath(m_dc, RGN_AND);
}

void CPrintDevice::endClip() {
    if (m_clipLevels.empty())
        return;
    const int level = m_clipLevels.back();
    m_clipLevels.pop_back();
    if (level != 0)
        withoutTools([&] { return RestoreDC(m_dc, level); });
}

void CPrintDevice::drawImage(double x, double y, double width, double height, double, int32_t pixelWidth,
                             int32_t pixelHeight, int32_t, HBITMAP image, double, double) {
    CDib turned;
    if (!loadTurned(turned, image, m_rotation))
        return;
    const bool unscaled = pixelWidth == width && pixelHeight == height;
    // Two negative heights mean that y is the upper edge: y = 100 with height -40 becomes y = 60
    // with height 40.
    if (height < 0 && pixelHeight < 0) {
        y += height;
        height = -height;
    }
    if (isSideways())
        std::swap(width, height);

    // The turn has made the lower-left corner another one. Find the upper left, with y downwards.
    const Point corner = turnAndOffset(x, y);
    const bool isRight = m_rotation == 1 || m_rotation == 2;
    const bool isUpper = m_rotation == 2 || m_rotation == 3;
    const int left = toCoordinate(corner.x - (isRight ? width : 0));
    // Unturned on a page 1000 high, an image at y = 60 that is 40 high gets the top 1000 - 60 - 40
    // = 900.
    const int top = toCoordinate(turnedHeight() - corner.y - (isUpper ? 0 : height));

    m_callerMapping.applyTo(m_dc);
    if (unscaled)
        turned.draw(m_dc, left, top, SRCCOPY);
    else
        turned.stretchDraw(m_dc, left, top, toCoordinate(width), toCoordinate(height), 0, 0,
                           turned.getWidth(), turned.getHeight(), SRCCOPY);
    // The other drawing calls need y upwards again. The top is the truncated page height plus the
    // shift: 1174 for 1169.7 and 5.
    m_callerMapping.flipped(toCoordinate(std::trunc(turnedHeight()) + m_yShift)).applyTo(m_dc);
}

void CPrintDevice::drawPoint(double x, double y, double) {
    const CPoint point = toDevice(x, y);
    SetPixel(m_dc, point.x, point.y, m_color);
}

void CPrintDevice::moveTo(double x, double y, double) {
    const CPoint point = toDevice(x, y);
    MoveToEx(m_dc, point.x, point.y, nullptr);
}

void CPrintDevice::lineTo(double x, double y, double) {
    const CPoint point = toDevice(x, y);
    LineTo(m_dc, point.x, point.y);
}

void CPrintDevice::drawArc(double x, double y, double, double radius, double startAngle, double endAngle) {
    Point center = turnAndOffset(x, y);
    center.y += m_yShift;
    const double turn = m_rotation >= 1 && m_rotation <= 3 ? m_rotation * kHalfPi : 0;
    const auto pointAt = [&](double angle) {
        return CPoint(toCoordinate(center.x + radius * std::cos(angle + turn)),
                      toCoordinate(center.y + radius * std::sin(angle + turn)));
    };
    const CPoint start = pointAt(startAngle), end = pointAt(endAngle);
    const double sweep = sweepOf(startAngle, endAngle);

    // A short arc can have both ends on one coordinate. A whole circle has equal ends too, but its
    // sweep is two pi, so it goes on to the branches below.
    if (start == end && sweep < kPi) {
        // GDI would take the equal ends for a whole circle.
        SetPixel(m_dc, start.x, start.y, m_color);
    } else if (std::abs(radius) > kMaxGdiRadius) {
        const int chords = chordCount(radius, sweep);
        std::vector<CPoint> points;
        for (int i = 0; i <= chords; ++i)
            points.push_back(pointAt(startAngle + sweep * i / chords));
        Polyline(m_dc, points.data(), chords + 1);
    } else {
        Arc(m_dc, toCoordinate(center.x - radius), toCoordinate(center.y - radius),
            toCoordinate(center.x + radius), toCoordinate(center.y + radius), start.x, start.y, end.x, end.y);
    }
}

void CPrintDevice::drawPolygon(int32_t first, int32_t last, const ExportVertex* vertices) {
    if (fillsDisabled || !vertices || first < 0 || last < first)
        return;
    const auto points = toDevice({vertices + first, vertices + last + 1});
    const auto count = static_cast<int32_t>(points.size());
    if (reachesFar(points))
        fillNearClip(m_dc, points, {&count, 1});
    else
        Polygon(m_dc, points.data(), count);
}

void CPrintDevice::drawPolyPolygon(const ExportVertex* vertices, const int32_t* counts,
                                   uint32_t polygonCount) {
    if (fillsDisabled || !vertices || !counts)
        return;
    // The sum is the number of vertices to read, as the polygons lie one after the other. A
    // negative count or a sum beyond int draws nothing.
    int total = 0;
    for (const int32_t count : std::span(counts, polygonCount))
        if (count < 0 || __builtin_add_overflow(total, count, &total))
            return;
    const auto points = toDevice({vertices, static_cast<size_t>(total)});
    if (reachesFar(points))
        fillNearClip(m_dc, points, {counts, polygonCount});
    else
        PolyPolygon(m_dc, points.data(), counts, static_cast<int>(polygonCount));
}

void CPrintDevice::setColor(COLORREF color, int32_t) {
    m_color = mapColor(color, colorMode);
    renewPen();
    m_brush.Select(m_dc, CBrush::Solid(m_color));
}

void CPrintDevice::setLineWidth(double width) {
    if (std::abs(width - m_lineWidth) <= kLineWidthTolerance)
        return;
    m_lineWidth = width;
    renewPen();
}

CPrintDevice::Point CPrintDevice::turnAndOffset(double x, double y) const {
    // The paper size brings the turned point back into the page. On paper 100 wide and 200 high,
    // (10, 20) goes to (180, 10), (90, 180) or (20, 90) for one, two or three turns. The offset is
    // added last and is not turned.
    const Point turned = m_rotation == 1   ? Point{m_paperHeight - y, x}
                         : m_rotation == 2 ? Point{m_paperWidth - x, m_paperHeight - y}
                         : m_rotation == 3 ? Point{y, m_paperWidth - x}
                                           : Point{x, y};
    return {turned.x + m_offset.x, turned.y + m_offset.y};
}

CPoint CPrintDevice::toDevice(double x, double y) const {
    const Point point = turnAndOffset(x, y);
    return {toCoordinate(point.x), toCoordinate(point.y + m_yShift)};
}

std::vector<CPoint> CPrintDevice::toDevice(std::span<const ExportVertex> vertices) const {
    std::vector<CPoint> points;
    points.reserve(vertices.size());
    for (const ExportVertex& vertex : vertices)
        points.push_back(toDevice(vertex.x, vertex.y));
    return points;
}

void CPrintDevice::renewPen() {
    // A width between 0 and 1 becomes 0, which GDI draws one pixel wide at any scale.
    const int width = std::clamp(truncateToInt(m_lineWidth), -kMaxPenWidth, kMaxPenWidth);
    m_pen.Select(m_dc, CPen(PS_SOLID, width, m_color));
}
