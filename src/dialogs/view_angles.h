// The two angles of a view direction, in degrees, and the geometry of the dials that set them.
#pragma once

#include "util/angles.h"
#include "util/dpi_scale.h"

#include <fx/geometry.h>

// Dividing first keeps the right angles exact.
constexpr double toDegrees(double radians) {
    return radians / kPi * 180;
}
constexpr double toRadians(double degrees) {
    return degrees / 180 * kPi;
}

/// Into 0 to 360, both included, by whole turns.
double normalizeXAxisAngle(double degrees);
/// Into -180 to 180 by whole turns, and from there into -90 to 90 by a quarter turn: 100 gives 10.
double normalizeXYPlaneAngle(double degrees);

/// The nearest multiple of 45 below 360, for an angle from 0 to 360.
double snapXAxisAngle(double degrees);
/// The preset of the sector that an angle from -90 to 90 lies in.
double snapXYPlaneAngle(double degrees);

struct ViewPreset {
    int angle;
    /// Where its sector ends.
    int upperBound;
};

inline constexpr ViewPreset kViewPresets[] = {
    {-90, -75}, {-60, -55}, {-45, -37}, {-30, -17}, {-10, -6}, {0, 6},
    {10, 17},   {30, 37},   {45, 55},   {60, 75},   {90, 90},
};

/// The pixel at an angle and a distance from a centre: 0 points right and 90 up.
CPoint pointAtAngle(CPoint center, double degrees, int radius);

// A dial's lengths in pixels, its margin and ring among them, are given for 96 DPI and grow with `scale`,
// which the painter then uses for its own.

/// The full dial, for the angle from the X axis: a circle in a frame.
struct XAxisDial {
    explicit XAxisDial(const CRect& control, DpiScale scale = DpiScale());

    /// What a click chooses: inside the circle its exact angle, outside a snapped one.
    double angleAt(CPoint point) const;

    DpiScale scale;
    CRect frame;
    CPoint center;
    int radius;
};

/// The half dial, for the angle from the XY plane: a half ring on the control's left edge.
struct XYPlaneDial {
    explicit XYPlaneDial(const CRect& control, DpiScale scale = DpiScale());

    /// What a click chooses: within the inner radius its exact angle, beyond it a preset.
    double angleAt(CPoint point) const;

    DpiScale scale;
    CRect area;
    CPoint center;
    int outerRadius;
    int innerRadius;
};
