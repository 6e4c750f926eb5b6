/*
 * Computes the scale of a page and the origins of the marks on it. An anchored mark gets a single
 * origin from the space that it leaves free, while tiles are first counted along each axis and
 * then stepped through by mark plus margin. Since y points up, the top row has the largest y and
 * later rows subtract from it.
 */
#include "watermark/placement.h"

#include "util/truncate.h"

#include <algorithm>

namespace {

/// A tile that is cut by the page's edge is drawn when more than this share of it shows.
constexpr double kSmallestVisibleShare = 0.05;

// On a page 600 wide, a mark of 200 with a margin of 10 starts at x = 10 on the left, 200 in the
// centre and 390 on the right. A centred mark larger than the page gets a negative origin and
// sticks out equally on both sides.
Point2D anchorOrigin(WaterMarkPosition position, Size2D page, Size2D mark, double margin) {
    const Point2D slack{page.width - mark.width, page.height - mark.height};
    const Point2D center = 0.5 * slack;
    const double left = margin, right = slack.x - margin;
    const double bottom = margin, top = slack.y - margin;

    using enum WaterMarkPosition;
    // clang-format off
    switch (position) {
    case LeftTop:     return {left, top};
    case Top:         return {center.x, top};
    case RightTop:    return {right, top};
    case Left:        return {left, center.y};
    case Right:       return {right, center.y};
    case LeftBottom:  return {left, bottom};
    case Bottom:      return {center.x, bottom};
    case RightBottom: return {right, bottom};
    default:          return center;
    }
    // clang-format on
}

// Tiles are counted and stepped in single precision, which decides the pixel that each one starts on.

int64_t countTiles(double pageLength, double markLength, double margin) {
    const double pitch = markLength + margin;
    // Also catches NaN, and a negative margin that cancels the mark's length; neither could
    // advance from tile to tile.
    if (!(pitch > 0))
        return 0;
    const auto fitting = static_cast<float>(pageLength / static_cast<float>(pitch));
    const int whole = truncateToInt(fitting);
    const double remainder = pitch * (double{fitting} - whole);
    // With a mark of 200 and a margin of 10, the pitch is 210 and the remainder has to exceed 20.
    // A page of 600 leaves 180 after two tiles and gets a third; one of 435 leaves 15 and stays at
    // two. The sum is 64 bits wide so that adding one cannot overflow.
    return int64_t{whole} + (markLength * kSmallestVisibleShare + margin < remainder);
}

void forEachTile(Size2D page, Size2D mark, double margin, const std::function<void(Point2D)>& place) {
    const int64_t columns = countTiles(page.width, mark.width, margin);
    const int64_t rows = countTiles(page.height, mark.height, margin);
    float x = 0;
    for (int64_t column = 0; column < columns; ++column) {
        float y = 0;
        for (int64_t row = 0; row < rows; ++row) {
            // The offsets start at 0 and the margin is added here, so columns of that example
            // start at 10, 220 and 430.
            place({margin + x, page.height - mark.height - margin - y});
            y = static_cast<float>(y + mark.height + margin);
        }
        x = static_cast<float>(x + mark.width + margin);
    }
}

} // namespace

double fitScale(double pageWidth, double pageHeight, double availableWidth, double availableHeight) {
    // A page of 600 by 800 in 400 by 400 gives 0.67 and 0.5; the smaller factor makes both sides
    // fit.
    return std::min({availableWidth / pageWidth, availableHeight / pageHeight, 1.0});
}

void forEachOrigin(WaterMarkPosition position, Size2D page, Size2D mark, double margin,
                   const std::function<void(Point2D)>& place) {
    if (position == WaterMarkPosition::Tile)
        forEachTile(page, mark, margin, place);
    else
        place(anchorOrigin(position, page, mark, margin));
}
