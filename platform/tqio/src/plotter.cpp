/*
 * Cuts lines and polygons to the screen, breaks lines into dashes and passes the pieces to the
 * device. stroke clips each segment before dashing it, so the work is bounded by the screen and
 * not by the length of the path. The pen and the current position are remembered between calls to
 * save the device repeated commands, which means that nothing else should set them on the device
 * meanwhile.
 */
#include "plotter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tqio {

namespace {

constexpr int kEdgeCount = 4;
/// Keeps a line that runs along an edge from being lost to rounding.
constexpr double kSlack = 0.5;

/// A pattern that is finer than this, or would break one line into more pieces, is drawn solid.
constexpr double kShortestPeriod = 3;
constexpr double kMostDashes = 10'000;

double distance(Point a, Point b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

/// Where a line crosses an edge, from the depths of its ends.
Point crossing(Point a, double depthOfA, Point b, double depthOfB) {
    // The depths must differ, which holds where one is negative and the other is not. Depths of 3
    // and -1 put the crossing at 3/4 of the way from a to b.
    return a + (b - a) * (depthOfA / (depthOfA - depthOfB));
}

} // namespace

// Both remembered values start out empty, so the first call sets colour and width in any case.
void Plotter::setPen(COLORREF color, int colorIndex, double width) {
    const std::pair chosen(color, colorIndex);
    if (std::exchange(m_color, chosen) != chosen)
        m_device.setColor(color, colorIndex);
    if (std::exchange(m_width, width) != width)
        m_device.setLineWidth(width);
}

// The path needs at least one vertex. A single one is drawn as a point, clipped as a line whose
// two ends coincide.
void Plotter::stroke(std::span<const Point> path, std::span<const double> pattern) {
    m_position.reset();
    if (Point point = path.front(), same = point; path.size() == 1 && clip(point, same))
        m_device.drawPoint(point.x, point.y, 0);

    double period = 0;
    for (const double piece : pattern)
        period += std::abs(piece);

    double travelled = 0;
    for (size_t index = 1; index < path.size(); ++index) {
        Point from = path[index - 1];
        Point to = path[index];
        if (clip(from, to)) {
            // A solid line has no pattern and so a period of 0. With a period of 10 pixels and 4
            // pieces, a line of 1000 pixels counts as (100 + 1) * 4 = 404 pieces and is dashed.
            if (period >= kShortestPeriod &&
                (distance(from, to) / period + 1) * pattern.size() <= kMostDashes)
                drawDashes(from, to, pattern, period,
                           std::fmod(travelled + distance(path[index - 1], from), period));
            else
                drawLine(from, to);
        }
        // The full length counts, even of segments off the screen, so the pattern runs on across
        // vertices and does not shift with the cut.
        travelled += distance(path[index - 1], path[index]);
    }
}

// Cuts the polygon by one edge after another, each pass working on the outcome of the one before.
void Plotter::fill(std::vector<Point> polygon) {
    for (int edge = 0; edge < kEdgeCount; ++edge) {
        std::vector<Point> inside;
        for (size_t index = 0; index < polygon.size(); ++index) {
            const Point a = polygon[index];
            const Point b = polygon[(index + 1) % polygon.size()];
            const double depthOfA = depth(a, edge);
            const double depthOfB = depth(b, edge);
            // A point equal to its successor is dropped, such as the repeated first vertex of a
            // closed path.
            if (depthOfA >= 0 && a != b)
                inside.push_back(a);
            if ((depthOfA < 0) != (depthOfB < 0))
                inside.push_back(crossing(a, depthOfA, b, depthOfB));
        }
        polygon = std::move(inside);
    }
    if (polygon.size() < 3)
        return;

    std::vector<ExportVertex> vertices;
    for (const Point point : polygon)
        vertices.push_back({point.x, point.y});
    m_device.drawPolygon(0, static_cast<int32_t>(vertices.size()) - 1, vertices.data());
}

double Plotter::depth(Point point, int edge) const {
    const double depths[kEdgeCount] = {point.x, point.y, m_size.x - point.x, m_size.y - point.y};
    return depths[edge] + kSlack;
}

bool Plotter::clip(Point& from, Point& to) const {
    for (int edge = 0; edge < kEdgeCount; ++edge) {
        const double depthOfFrom = depth(from, edge);
        const double depthOfTo = depth(to, edge);
        // Ends beyond different edges may still have a visible part between them, so only a shared
        // edge rules the line out here. Depths are measured anew for each edge because the ends
        // may have moved.
        if (depthOfFrom < 0 && depthOfTo < 0)
            return false;
        // Measured from the end that stays, which is the more exact.
        if (depthOfFrom < 0)
            from = crossing(to, depthOfTo, from, depthOfFrom);
        else if (depthOfTo < 0)
            to = crossing(from, depthOfFrom, to, depthOfTo);
    }
    return true;
}

void Plotter::drawDashes(Point from, Point to, std::span<const double> pattern, double period, double phase) {
    const double length = distance(from, to);
    const auto at = [&](double position) {
        return position >= length ? to : from + (to - from) * (std::max(position, 0.0) / length);
    };
    // The first repeat starts before the line by the phase. For the pattern 6, -4 with a phase of
    // 8, the first dash covers -8 to -2 and is skipped, and the next one runs from 2 to 8.
    for (int repeat = 0; length > 0 && repeat * period - phase < length; ++repeat) {
        double start = repeat * period - phase;
        for (const double piece : pattern) {
            if (piece > 0 && start < length && start + piece > 0)
                drawLine(at(start), at(start + piece));
            else if (piece == 0 && start < length && start >= 0)
                m_device.drawPoint(at(start).x, at(start).y, 0);
            start += std::abs(piece);
        }
    }
}

void Plotter::drawLine(Point from, Point to) {
    // A line that starts where the last one ended continues it without a move, so the device
    // receives one connected path.
    if (m_position != from)
        m_device.moveTo(from.x, from.y, 0);
    m_device.lineTo(to.x, to.y, 0);
    m_position = to;
}

} // namespace tqio
