#include "dialogs/dial_painting.h"

#include "controls/control_painting.h"
#include "util/truncate.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr int kTickLength = 10;
/// Between a needle's tip and its circle.
constexpr int kNeedleGap = 5;

/// Draws round the centre of a dial, in a context that it leaves as it found it.
class DialPainter {
public:
    DialPainter(const CDC& dc, CPoint center) : m_dc(dc), m_center(center) {}

    CPoint at(double degrees, int radius) const { return pointAtAngle(m_center, degrees, radius); }

    void line(CPoint from, CPoint to, COLORREF color, int style = PS_SOLID) const {
        const CPen pen(style, 0, color);
        const auto selected = m_dc.Select(pen);
        m_dc.Line(from, to);
    }

    void ray(double degrees, int fromRadius, int toRadius, COLORREF color, int style = PS_SOLID) const {
        line(at(degrees, fromRadius), at(degrees, toRadius), color, style);
    }

    /// Red and counter-clockwise; between equal angles a whole circle.
    void arc(int radius, double fromDegrees, double toDegrees) const {
        const CPen pen(PS_SOLID, 0, kRed);
        const auto selected = m_dc.Select(pen);
        const CRect box = CRect(m_center, CSize()).Deflated(-radius);
        const CPoint from = at(fromDegrees, radius), to = at(toDegrees, radius);
        Arc(m_dc, box.left, box.top, box.right, box.bottom, from.x, from.y, to.x, to.y);
    }

private:
    const CDC& m_dc;
    CPoint m_center;
};

/// Where the border between two sectors meets the frame.
CPoint sectorBorderEnd(const XAxisDial& dial, double degrees) {
    const CRect& frame = dial.frame;
    const CPoint center = dial.center;
    const double slope = std::tan(toRadians(degrees));
    if (degrees < 45 || degrees > 315)
        return CPoint(frame.right, center.y - truncateToInt(slope * (frame.right - center.x)));
    if (degrees > 135 && degrees < 225)
        return CPoint(frame.left, center.y + truncateToInt(slope * (center.x - frame.left)));
    return CPoint(pointAtAngle(center, degrees, center.y - frame.top).x,
                  degrees < 180 ? frame.top : frame.bottom);
}

/// From the tip of a tick to the top left of its label.
CPoint labelOffset(int degrees, CSize label, DpiScale scale) {
    const int width = label.cx, height = label.cy;
    const int one = scale(1), two = scale(2), three = scale(3), four = scale(4);
    const CPoint offsets[] = {
        {three, -height / 2},              // 0
        {0, -height - one},                // 45
        {-width / 2, -height},             // 90
        {-width / 2 - two, -height - two}, // 135
        {-width - two, -height / 2},       // 180
        {-width + four, one},              // 225
        {-width / 2, two},                 // 270
        {-width / 2 + two, two},           // 315
    };
    return offsets[degrees / 45];
}

} // namespace

void drawDial(const CDC& dc, const XAxisDial& dial, double initial, double current) {
    const auto saved = dc.SaveState();
    SetBkMode(dc, TRANSPARENT);
    const DialPainter paint(dc, dial.center);
    const int radius = dial.radius;
    const int tick = dial.scale(kTickLength), needle = radius - dial.scale(kNeedleGap);

    dc.FillSolidRect(dial.frame, GetSysColor(COLOR_BTNFACE));
    drawOutline(dc, dial.frame, kRed);
    paint.arc(radius, 0, 0);
    paint.ray(initial, 0, needle, kRed);
    paint.ray(0, 0, radius, kRed, PS_DOT);
    for (int degrees = 0; degrees < 360; degrees += 45) {
        const double border = degrees + 22.5;
        paint.line(paint.at(border, radius), sectorBorderEnd(dial, border), kRed);
        const CString label = std::to_string(degrees);
        dc.TextOut(paint.at(degrees, radius + tick) +
                       labelOffset(degrees, dc.GetTextExtent(label), dial.scale),
                   label);
        paint.ray(degrees, radius, radius + tick, kBlack);
    }
    paint.ray(current, 0, needle, kBlack);
}

void drawDial(const CDC& dc, const XYPlaneDial& dial, double initial, double current) {
    constexpr int kLabelDistance = 15;
    constexpr int kLeaderGap = 5;
    const auto saved = dc.SaveState();
    SetBkMode(dc, TRANSPARENT);
    const DialPainter paint(dc, dial.center);
    const int inner = dial.innerRadius, outer = dial.outerRadius;
    const int tick = dial.scale(kTickLength), needle = inner - dial.scale(kNeedleGap);

    dc.FillSolidRect(dial.area, GetSysColor(COLOR_BTNFACE));
    paint.ray(initial, 0, needle, kRed);
    paint.ray(-90, inner, outer, kRed);
    paint.arc(inner, -90, 90);
    paint.arc(outer, -90, 90);
    paint.ray(0, 0, inner, kRed, PS_DOT);
    const int labelX = dial.center.x + outer + dial.scale(kLabelDistance);
    for (const auto& [angle, upperBound] : kViewPresets) {
        paint.ray(upperBound, inner, outer, kRed); // The last one closes the ring at the top.
        paint.ray(angle, inner, inner + tick, kBlack);
        const CPoint onRing = paint.at(angle, outer);
        const CString label = std::to_string(angle);
        dc.TextOut({labelX, std::max<int>(onRing.y - dc.GetTextExtent(label).cy / 2, 0)}, label);
        paint.line(onRing, CPoint(labelX - dial.scale(kLeaderGap), onRing.y), kBlack);
    }
    paint.ray(current, 0, needle, kBlack);
}
