#pragma once

#include <array>
#include <cstdint>

namespace tqio {

/// What the CommonPenSets functions set.
class PenTable {
public:
    struct Pen {
        double inches = 0;
        uint8_t colorIndex = 0;
    };

    PenTable();

    /// The width in device units of the pen of a drawing colour.
    double widthOf(uint8_t index) const;

    std::array<Pen, 256> pens;
    double minInches = 0;
    int dotsPerInch = 72;
    double scale = 1;
};

extern PenTable g_penTable;

} // namespace tqio
