// The Win32 point, size and rectangle with constructors.
#pragma once

#include <fx/api.h>

struct CPoint : POINT {
    constexpr CPoint() : POINT{} {}
    constexpr CPoint(int initialX, int initialY) : POINT{initialX, initialY} {}
    constexpr CPoint(POINT point) : POINT(point) {}

    friend constexpr bool operator==(CPoint a, CPoint b) { return a.x == b.x && a.y == b.y; }
    friend constexpr CPoint operator+(CPoint a, CPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr CPoint operator-(CPoint a, CPoint b) { return {a.x - b.x, a.y - b.y}; }
};

struct CSize : SIZE {
    constexpr CSize() : SIZE{} {}
    constexpr CSize(int width, int height) : SIZE{width, height} {}

    friend constexpr bool operator==(CSize a, CSize b) { return a.cx == b.cx && a.cy == b.cy; }
};

struct CRect : RECT {
    constexpr CRect() : RECT{} {}
    constexpr CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    constexpr CRect(const RECT& rect) : RECT(rect) {}
    constexpr CRect(CPoint origin, CSize size)
        : RECT{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy} {}

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return {Width(), Height()}; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    constexpr CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }

    /// The rectangle shrunk by `pixels` on every side.
    [[nodiscard]] constexpr CRect Deflated(int pixels) const {
        return {left + pixels, top + pixels, right - pixels, bottom - pixels};
    }
    [[nodiscard]] constexpr CRect Offset(int dx, int dy) const {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }

    friend constexpr bool operator==(const CRect& a, const CRect& b) {
        return a.TopLeft() == b.TopLeft() && a.Size() == b.Size();
    }
};
