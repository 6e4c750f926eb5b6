/*
 * Holds the one global pen table, which the CommonPenSets functions change and rendering reads.
 * widthOf combines the current settings at each call, so the setters may come in any order.
 */
#include "pen_table.h"

#include <tqio/tqio.h>

#include <algorithm>

namespace tqio {

PenTable g_penTable;

PenTable::PenTable() {
    for (size_t index = 0; index < pens.size(); ++index)
        pens[index].colorIndex = static_cast<uint8_t>(index);
}

// A pen of 0.01 inches at 300 dots per inch and a scale of 2 is 6 units wide.
double PenTable::widthOf(uint8_t index) const {
    return std::max({0.0, minInches, pens[index].inches}) * dotsPerInch * scale;
}

} // namespace tqio

using tqio::g_penTable;

void CommonPenSets_SetMinWidth(double inches) {
    g_penTable.minInches = inches;
}

void CommonPenSets_SetAt(int index, double inches, int /*deviceWidth*/, uint16_t colorIndex) {
    // A colour above 255 is replaced by the pen's own index.
    if (index >= 0 && index <= UINT8_MAX)
        g_penTable.pens[index] = {inches, static_cast<uint8_t>(colorIndex <= UINT8_MAX ? colorIndex : index)};
}

void CommonPenSets_SetDPI(int dotsPerInch) {
    g_penTable.dotsPerInch = dotsPerInch;
}

void CommonPenSets_SetScale(double scale) {
    g_penTable.scale = scale;
}

void CommonPenSets_Reset() {
    g_penTable = {};
}
