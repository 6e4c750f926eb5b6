// Pieces of a watermark that are far smaller than a unit of the device.
#pragma once

#include "watermark/plane.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

/// Gathers small boxes into the cells of a grid of unit squares, as the part of each cell that they cover. A
/// cell gives one dot however many boxes it takes, so there are never more dots than cells that ink reaches.
class DotCells {
public:
    /// Whether a piece in this box is so small that its shape cannot show: whatever it is, it lights one
    /// pixel, or the few that meet at a corner.
    static bool isDot(const Box2D& box);

    /// Takes a box that is a dot.
    void add(const Box2D& box);
    /// In the order in which their cells were first reached.
    const std::vector<Box2D>& dots() const { return m_dots; }

private:
    std::unordered_map<uint64_t, size_t> m_dotOfCell;
    std::vector<Box2D> m_dots;
};
