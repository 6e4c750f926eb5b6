// The size of a raster picture, in pixels. No length here is negative, halves round up, and what would lie
// beyond the range of int is INT_MAX.
#pragma once

#include <fx/geometry.h>
#include <fx/string.h>

#include <optional>

/// The size of the rectangle between two opposite corners, in either order.
CSize sizeBetween(CPoint corner, CPoint opposite);

/// Width over height; 0 for a size without a height.
double aspectOf(CSize size);

// The other side of a picture with this aspect. Nothing unless both the side and the aspect are above 0.
std::optional<int> heightForWidth(int width, double aspect);
std::optional<int> widthForHeight(int height, double aspect);

CSize scaledSize(double width, double height, double scale);

/// About how large a true-colour bitmap file of the picture is: "2.3 Mb" or "30.0 Kb".
CString formatFileSizeEstimate(CSize size);
