#pragma once

#include <tqui/pen_sets.h>

#include <array>
#include <span>

/// A pen for each drawing colour.
using PenTable = std::array<TqUI::tagPENWIDTHS, TqUI::kColorCount>;
/// A PenTable, or a table of the host's.
using PenSpan = std::span<TqUI::tagPENWIDTHS, TqUI::kColorCount>;

/// Takes every pen's width away and gives it its own colour. The device widths stay.
constexpr void resetPens(PenSpan pens) {
    for (int16_t index = 0; TqUI::tagPENWIDTHS & pen : pens) {
        pen.width = 0;
        pen.colorIndex = index++;
    }
}

constexpr PenTable plainPens() {
    PenTable pens{};
    resetPens(pens);
    return pens;
}
