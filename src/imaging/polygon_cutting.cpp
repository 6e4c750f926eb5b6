/*
 * Clips a polygon to a rectangle by cutting it along one edge after another, each pass working on
 * what the last one left. Points on an edge are kept, those of the right and bottom edges
 * included, and a polygon wholly outside comes out empty.
 */
#include "imaging/polygon_cutting.h"

#include <cmath>

namespace {

/// Keeps the side of a line on which `depthOf` is not negative.
std::vector<CPoint> keepSide(std::span<const CPoint> polygon, auto depthOf) {
    std::vector<CPoint> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const CPoint from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        const double fromDepth = depthOf(from), toDepth = depthOf(to);
        if (fromDepth >= 0)
            kept.push_back(from);
        if ((fromDepth < 0) != (toDepth < 0)) {
            // The signs differ, so the divisor is not 0. From x = -5 to 15 with the line at 0, the
            // share is -5 / -20 = 0.25.
            const double share = fromDepth / (fromDepth - toDepth);
            const auto between = [share](double a, double b) { return std::lround(std::lerp(a, b, share)); };
            kept.emplace_back(between(from.x, to.x), between(from.y, to.y));
        }
    }
    return kept;
}

} // namespace

std::vector<CPoint> cutPolygon(std::span<const CPoint> polygon, const CRect& bounds) {
    // As doubles, the differences taken below cannot overflow.
    const double left = bounds.left, top = bounds.top, right = bounds.right, bottom = bounds.bottom;
    auto part = keepSide(polygon, [=](CPoint point) { return point.x - left; });
    part = keepSide(part, [=](CPoint point) { return right - point.x; });
    part = keepSide(part, [=](CPoint point) { return point.y - top; });
    return keepSide(part, [=](CPoint point) { return bottom - point.y; });
}
