#include "watermark/contour_orientation.h"

#include <cmath>
#include <optional>

namespace {

constexpr double kLevelTolerance = 1e-7;

/// The quadrant, 0 to 3 counter-clockwise, in which a vertex lies as seen from `point`; none for the point.
std::optional<int> quadrantOf(Point2D vertex, Point2D point) {
    if (point.x < vertex.x && point.y <= vertex.y)
        return 0;
    if (point.x >= vertex.x && point.y < vertex.y)
        return 1;
    if (point.x > vertex.x && point.y >= vertex.y)
        return 2;
    if (point.x <= vertex.x && point.y > vertex.y)
        return 3;
    return std::nullopt;
}

/// The quadrants that an edge sweeps counter-clockwise around `point`; none when it passes through the point.
std::optional<int> quadrantsSwept(Point2D from, Point2D to, Point2D point) {
    const auto start = quadrantOf(from, point);
    const auto end = quadrantOf(to, point);
    if (!start || !end)
        return std::nullopt;
    const int turn = (*end - *start + 4) % 4;
    if (turn != 2)
        return turn == 3 ? -1 : turn;

    // Into the opposite quadrant: the side on which the edge passes the point decides.
    if (std::abs(to.y - from.y) < kLevelTolerance)
        return std::nullopt;
    const double crossingX = from.x + (point.y - from.y) * (to.x - from.x) / (to.y - from.y);
    if (point.x == crossingX)
        return std::nullopt;
    const bool rises = *start >= 2;
    const bool passesOnTheRight = point.x < crossingX;
    return rises == passesOnTheRight ? 2 : -2;
}

} // namespace

Winding pointInPolygonWinding(Point2D point, std::span<const Point2D> polygon) {
    int sum = 0;
    Point2D previous = polygon.back();
    for (const Point2D vertex : polygon) {
        const auto swept = quadrantsSwept(previous, vertex, point);
        if (!swept)
            return Winding::OnBoundary;
        sum += *swept;
        previous = vertex;
    }
    if (sum == 0)
        return Winding::Outside;
    return sum > 0 ? Winding::CounterClockwise : Winding::Clockwise;
}

bool isOuterContour(std::span<const Point2D> contour) {
    for (size_t i = 0; i + 2 < contour.size(); ++i) {
        const Point2D sum = contour[i] + contour[i + 1] + contour[i + 2];
        const Winding winding = pointInPolygonWinding({sum.x / 3, sum.y / 3}, contour);
        if (winding == Winding::CounterClockwise || winding == Winding::Clockwise)
            return winding == Winding::CounterClockwise;
    }
    return true;
}
