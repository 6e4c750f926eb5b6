#include "dialogs/view_angles.h"

#include "util/truncate.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kDialMargin = 10;
constexpr int kRingWidth = 30;

struct Polar {
    /// From -180 to 180; 0 at the centre itself.
    double degrees;
    double distance;
};

Polar toPolar(CPoint center, CPoint point) {
    const double dx = point.x - center.x;
    const double dy = center.y - point.y;
    return {toDegrees(std::atan2(dy, dx)), std::hypot(dx, dy)};
}

/// Keeps the sign, but gives no negative zero, which would be shown with its minus.
double withoutWholeTurns(double degrees) {
    const double rest = std::fmod(degrees, 360);
    return rest == 0 ? 0 : rest;
}

/// Less than the last of the six decimals that the dialog shows.
constexpr double kHair = 5e-7;

/// Moves an angle that lies beyond the limit, on either side, one step towards 0. One that is shown as the
/// limit is not beyond it: a plan view that the drawing holds a hair beyond 90 degrees stays a plan view.
double fold(double degrees, double limit, double step) {
    return std::abs(degrees) > limit + kHair ? degrees - std::copysign(step, degrees) : degrees;
}

} // namespace

double normalizeXAxisAngle(double degrees) {
    const double rest = withoutWholeTurns(degrees);
    return rest < 0 || (rest == 0 && degrees > 0) ? rest + 360 : rest;
}

double normalizeXYPlaneAngle(double degrees) {
    return fold(fold(withoutWholeTurns(degrees), 180, 360), 90, 90);
}

double snapXAxisAngle(double degrees) {
    return withoutWholeTurns(45 * std::round(degrees / 45));
}

double snapXYPlaneAngle(double degrees) {
    constexpr double kTolerance = 0.0001;
    for (const auto& [angle, upperBound] : kViewPresets)
        if (degrees <= upperBound + kTolerance)
            return angle;
    return degrees;
}

CPoint pointAtAngle(CPoint center, double degrees, int radius) {
    const double radians = toRadians(degrees);
    return center +
           CPoint(truncateToInt(std::cos(radians) * radius), -truncateToInt(std::sin(radians) * radius));
}

XAxisDial::XAxisDial(const CRect& control, DpiScale dpiScale)
    : scale(dpiScale), frame(control.Deflated(scale(kDialMargin))), center(frame.CenterPoint()),
      radius(7 * std::min(frame.Width(), frame.Height()) / 24) {}

double XAxisDial::angleAt(CPoint point) const {
    const Polar polar = toPolar(center, point);
    const double degrees = normalizeXAxisAngle(polar.degrees);
    return polar.distance > radius ? snapXAxisAngle(degrees) : degrees;
}

XYPlaneDial::XYPlaneDial(const CRect& control, DpiScale dpiScale)
    : scale(dpiScale), area(control), center(control.left, control.CenterPoint().y),
      outerRadius(control.Height() / 2 - scale(kDialMargin)), innerRadius(outerRadius - scale(kRingWidth)) {}

double XYPlaneDial::angleAt(CPoint point) const {
    const Polar polar = toPolar(center, point);
    const double degrees = normalizeXYPlaneAngle(polar.degrees);
    return polar.distance > innerRadius ? snapXYPlaneAngle(degrees) : degrees;
}
