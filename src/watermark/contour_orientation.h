// Which way a closed contour runs.
#pragma once

#include "watermark/plane.h"

#include <span>

enum class Winding { Outside = -1, OnBoundary = 0, CounterClockwise = 1, Clockwise = 2 };

/// Where `point` lies and, when it is inside, which way the polygon runs around it. The polygon has at least
/// one vertex.
Winding pointInPolygonWinding(Point2D point, std::span<const Point2D> polygon);

/// False only for a contour that is found to run clockwise, which is taken for a hole.
bool isOuterContour(std::span<const Point2D> contour);
