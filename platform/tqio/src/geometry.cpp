/*
 * Turns an entity's path into straight pieces in world coordinates and maps world points to the
 * view plane and back. flatten expands the arcs in the entity's own coordinates and only then
 * rotates all points into the world. Projection drops the depth along the line of sight. The scale
 * given to flatten decides how many chords an arc gets, so its points suit one zoom level.
 */
#include "geometry.h"

#include <algorithm>
#include <cmath>

namespace tqio {

namespace {

/// Together with the limit on numbers in files, these keep every coordinate finite.
constexpr double kSmallestScale = 1e-100;
constexpr double kLargestScale = 1e100;
// A flatter arc is drawn as a straight line, which also keeps appendArc from dividing by a bulge
// of 0.
constexpr double kSmallestBulge = 1e-9;

/// How far a chord may stray from its arc, in pixels, within these limits on the chords to a radian.
constexpr double kTolerance = 0.2;
constexpr double kFewestChords = 3;
constexpr double kMostChords = 200;

WorldPoint operator+(const WorldPoint& a, const WorldPoint& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

WorldPoint operator*(const WorldPoint& a, double factor) {
    return {a.x * factor, a.y * factor, a.z * factor};
}

double dot(const WorldPoint& a, const WorldPoint& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

WorldPoint cross(const WorldPoint& a, const WorldPoint& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A vector without length becomes the z axis, so an entity with a normal of 0,0,0 is treated as
// lying flat.
WorldPoint normalized(const WorldPoint& vector) {
    const double length = std::sqrt(dot(vector, vector));
    return length > 0 ? vector * (1 / length) : WorldPoint{0, 0, 1};
}

/// Appends the points that lie between the two ends of an arc.
void appendArc(std::vector<WorldPoint>& points, const Vertex& from, const WorldPoint& to, double scale) {
    const Point chord{to.x - from.point.x, to.y - from.point.y};
    // The centre lies on the chord's perpendicular bisector. From (0,0) to (2,0) with a bulge of
    // 0.5 the factor is (2 - 0.5) / 4 = 0.375, so the centre is (1, 0.75) and the radius 1.25. A
    // negative bulge puts the centre on the other side and makes the sweep clockwise.
    const Point toCentre = chord * 0.5 + Point{-chord.y, chord.x} * ((1 / from.bulge - from.bulge) / 4);
    const double radius = std::hypot(toCentre.x, toCentre.y);
    const double start = std::atan2(-toCentre.y, -toCentre.x);
    const double sweep = 4 * std::atan(from.bulge);

    // A chord over the angle t strays by about radius * t * t / 8, which solved for 1 / t gives
    // the chords to a radian. A radius of 160 pixels gives sqrt(160 / 1.6) = 10, so a half circle
    // gets 32 chords.
    const double density =
        std::clamp(std::sqrt(radius * scale / (8 * kTolerance)), kFewestChords, kMostChords);
    const int chords = static_cast<int>(std::ceil(std::abs(sweep) * density));
    // Both ends are left out because flatten adds the vertices themselves, unrounded.
    for (int step = 1; step < chords; ++step) {
        const double angle = start + sweep * step / chords;
        points.push_back(from.point + WorldPoint{toCentre.x + radius * std::cos(angle),
                                                 toCentre.y + radius * std::sin(angle)});
    }
}

} // namespace

// The two axes are perpendicular and of length 1, which unproject relies on. The default direction
// gives (1,0,0) and (0,1,0), the plan view.
Projection::Projection(ViewDirection direction) {
    const auto [azimuth, elevation] = direction;
    m_right = {-std::sin(azimuth), std::cos(azimuth), 0};
    m_up = {-std::sin(elevation) * std::cos(azimuth), -std::sin(elevation) * std::sin(azimuth),
            std::cos(elevation)};
}

Point Projection::project(const WorldPoint& point) const {
    return {dot(point, m_right), dot(point, m_up)};
}

WorldPoint Projection::unproject(Point point) const {
    return m_right * point.x + m_up * point.y;
}

void View::fit(Point first, Point second) {
    const Point extent = second - first;
    // An extent that is not finite leaves the view as it was.
    if (!std::isfinite(extent.x) || !std::isfinite(extent.y))
        return;
    centre = first + extent * 0.5;
    // The tighter direction decides: 1600 by 600 units on 800 by 600 pixels need 2 units to a
    // pixel, a scale of 0.5. A single point only moves the centre.
    const double unitsPerPixel = std::max(std::abs(extent.x) / size.x, std::abs(extent.y) / size.y);
    if (unitsPerPixel > 0)
        scale = std::clamp(1 / unitsPerPixel, kSmallestScale, kLargestScale);
}

std::vector<WorldPoint> flatten(const Entity& entity, double scale) {
    std::vector<WorldPoint> points;
    for (size_t index = 0; index < entity.path.size(); ++index) {
        const Vertex& vertex = entity.path[index];
        points.push_back(vertex.point);
        // The last vertex's bulge has no next vertex to lead to and is ignored.
        if (index + 1 < entity.path.size() && std::abs(vertex.bulge) > kSmallestBulge)
            appendArc(points, vertex, entity.path[index + 1].point, scale);
    }

    // DXF's "arbitrary axis" rule derives the entity's x and y axes from its normal.
    const WorldPoint zAxis = normalized(entity.normal);
    // Close to the world's z axis the cross product with that axis would nearly vanish, so the y
    // axis is used instead. A normal of (0,0,1) then gives the x and y axes unchanged.
    const bool nearlyUpright = std::abs(zAxis.x) < 1.0 / 64 && std::abs(zAxis.y) < 1.0 / 64;
    const WorldPoint xAxis =
        normalized(cross(nearlyUpright ? WorldPoint{0, 1, 0} : WorldPoint{0, 0, 1}, zAxis));
    const WorldPoint yAxis = cross(zAxis, xAxis);
    for (WorldPoint& point : points)
        point = xAxis * point.x + yAxis * point.y + zAxis * point.z;
    return points;
}

} // namespace tqio
