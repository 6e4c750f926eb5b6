// Pieces of a watermark that are far smaller than a unit of the device.
#pragma once

#include "watermark/plane.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

/// Gathers boxes far smaller than a unit into the cells of a grid of squares, as what they cover of each
/// cell. A cell gives one dot however many boxes it takes, so there are never more dots than cells that ink
/// reaches.
class DotCells {
public:
    /// The larger side below which a piece is a dot, in device units: a quarter of a pixel on a bitmap, which
    /// a piece lights whatever its shape; on a host's device, whose unit is a point, two pixels at 600 dots
    /// per inch.
    static constexpr double kLargestDot = 0.25;

    /// Cells of this side, which is not above a unit.
    explicit DotCells(double side) : m_side(side) {}

    /// Whether a piece in this box is so small that its shape cannot show.
    static bool isDot(const Box2D& box);

    /// Takes a box that is a dot.
    void add(const Box2D& box);
    /// In the order in which their cells were first reached.
    const std::vector<Box2D>& dots() const { return m_dots; }

private:
    /// The cells that a stretch reaches into, by the numbers of their lower ends; one for a stretch of no
    /// length.
    std::pair<int64_t, int64_t> cellsOf(Interval stretch) const;
    Interval cell(int64_t number) const;

    double m_side;
    std::unordered_map<uint64_t, size_t> m_dotOfCell;
    std::vector<Box2D> m_dots;
};
