// The plain geometry of outlines and their placement. y points up.
#pragma once

#include <limits>

struct Point2D {
    double x = 0;
    double y = 0;

    friend bool operator==(Point2D, Point2D) = default;
    friend Point2D operator+(Point2D a, Point2D b) { return {a.x + b.x, a.y + b.y}; }
    friend Point2D operator-(Point2D a, Point2D b) { return {a.x - b.x, a.y - b.y}; }
    friend Point2D operator*(double factor, Point2D point) { return {factor * point.x, factor * point.y}; }
};

struct Size2D {
    double width = 0;
    double height = 0;
};

/// A stretch of one axis; all of it at first.
struct Interval {
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();

    bool overlaps(Interval other) const { return low <= other.high && other.low <= high; }
};
