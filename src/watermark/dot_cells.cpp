#include "watermark/dot_cells.h"

#include "util/truncate.h"

#include <cmath>

namespace {

uint64_t keyOf(int64_t column, int64_t row) {
    return uint64_t{static_cast<uint32_t>(column)} << 32 | static_cast<uint32_t>(row);
}

} // namespace

bool DotCells::isDot(const Box2D& box) {
    return !box.isEmpty() && std::max(box.x.length(), box.y.length()) < kLargestDot;
}

void DotCells::add(const Box2D& box) {
    const auto [firstColumn, lastColumn] = cellsOf(box.x);
    const auto [firstRow, lastRow] = cellsOf(box.y);
    for (int64_t column = firstColumn; column <= lastColumn; ++column) {
        for (int64_t row = firstRow; row <= lastRow; ++row) {
            const Box2D covered = box & Box2D{cell(column), cell(row)};
            if (covered.isEmpty())
                continue;
            const auto [known, isNew] = m_dotOfCell.try_emplace(keyOf(column, row), m_dots.size());
            if (isNew)
                m_dots.push_back(covered);
            else
                m_dots[known->second] = m_dots[known->second] | covered;
        }
    }
}

std::pair<int64_t, int64_t> DotCells::cellsOf(Interval stretch) const {
    const int64_t first = truncateToInt(std::floor(stretch.low / m_side));
    return {first, std::max<int64_t>(first, truncateToInt(std::ceil(stretch.high / m_side)) - 1)};
}

Interval DotCells::cell(int64_t number) const {
    return {static_cast<double>(number) * m_side, static_cast<double>(number + 1) * m_side};
}
