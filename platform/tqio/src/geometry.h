// From entities to points on the screen.
#pragma once

#include "model.h"

namespace tqio {

/// A point of the view plane in drawing units, or of the screen in pixels.
struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend bool operator==(Point, Point) = default;
};

/// The parallel projection of the world onto the view plane.
class Projection {
public:
    explicit Projection(ViewDirection direction);

    Point project(const WorldPoint& point) const;
    /// The point of the view plane, which runs through the world's origin.
    WorldPoint unproject(Point point) const;

private:
    WorldPoint m_right;
    WorldPoint m_up;
};

/// What the screen shows of the view plane.
struct View {
    Point toScreen(Point point) const { return (point - centre) * scale + size * 0.5; }
    Point fromScreen(Point pixel) const { return (pixel - size * 0.5) * (1 / scale) + centre; }

    /// Centres the rectangle between two corners on the view plane, as large as the screen allows.
    void fit(Point first, Point second);

    Point size{800, 600};
    Point centre;
    /// Pixels to a drawing unit.
    double scale = 1;
};

/// The entity's path as straight pieces in world coordinates, fine enough for `scale` pixels to a unit.
std::vector<WorldPoint> flatten(const Entity& entity, double scale);

} // namespace tqio
