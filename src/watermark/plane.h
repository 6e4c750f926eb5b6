// The plain geometry of outlines and their placement. y points up.
#pragma once

#include <algorithm>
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

    /// Holds nothing, and takes the first value that widens it.
    static constexpr Interval none() {
        return {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    }

    bool overlaps(Interval other) const { return low <= other.high && other.low <= high; }
    bool isEmpty() const { return high < low; }
    double length() const { return high - low; }
    void widen(double value) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
    Interval operator+(double shift) const { return {low + shift, high + shift}; }
    /// By a factor that is not negative.
    Interval operator*(double factor) const { return {low * factor, high * factor}; }
    Interval operator&(Interval other) const {
        return {std::max(low, other.low), std::min(high, other.high)};
    }
    Interval operator|(Interval other) const {
        return {std::min(low, other.low), std::max(high, other.high)};
    }
};

/// A rectangle with sides along the axes; the whole plane at first.
struct Box2D {
    Interval x, y;

    static constexpr Box2D none() { return {Interval::none(), Interval::none()}; }

    bool overlaps(const Box2D& other) const { return x.overlaps(other.x) && y.overlaps(other.y); }
    bool isEmpty() const { return x.isEmpty() || y.isEmpty(); }
    void widen(Point2D point) {
        x.widen(point.x);
        y.widen(point.y);
    }
    Box2D operator+(Point2D shift) const { return {x + shift.x, y + shift.y}; }
    Box2D operator*(double factor) const { return {x * factor, y * factor}; }
    Box2D operator&(const Box2D& other) const { return {x & other.x, y & other.y}; }
    Box2D operator|(const Box2D& other) const { return {x | other.x, y | other.y}; }
};
