// Where a watermark goes on a page. Lengths are device units, and y points up.
#pragma once

#include "watermark/plane.h"
#include "watermark/watermark_settings.h"

#include <functional>

/// The factor that fits a page, whose sides are not 0, into the room available. It never enlarges.
double fitScale(double pageWidth, double pageHeight, double availableWidth, double availableHeight);

/// Calls `place` with the lower left corner of each copy of the mark: once for an anchor; for tiles column by
/// column from the top, the last column and row reaching past the edge unless only a sliver would show.
void forEachOrigin(WaterMarkPosition position, Size2D page, Size2D mark, double margin,
                   const std::function<void(Point2D)>& place);
