#pragma once

#include "geometry.h"

#include <span>

namespace tqio {

/// Sends paths in screen coordinates to a device, cut to the screen: a device need not clip, and never gets a
/// coordinate far outside its page.
class Plotter {
public:
    Plotter(CDwgExport& device, Point screenSize) : m_device(device), m_size(screenSize) {}

    /// Tells the device only what changed.
    void setPen(COLORREF color, int colorIndex, double width);

    /// `pattern` is a linetype's, in pixels.
    void stroke(std::span<const Point> path, std::span<const double> pattern);
    void fill(std::vector<Point> polygon);

private:
    /// How far a point is inside one of the screen's four edges; negative when it is outside.
    double depth(Point point, int edge) const;
    /// Cuts a line to the screen. False when nothing is left of it.
    bool clip(Point& from, Point& to) const;

    /// `phase` is how much of the pattern lies before `from`.
    void drawDashes(Point from, Point to, std::span<const double> pattern, double period, double phase);
    void drawLine(Point from, Point to);

    CDwgExport& m_device;
    Point m_size;
    std::optional<std::pair<COLORREF, int>> m_color;
    std::optional<double> m_width;
    std::optional<Point> m_position;
};

} // namespace tqio
