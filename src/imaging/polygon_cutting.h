#pragma once

#include <fx/geometry.h>

#include <span>
#include <vector>

/// The part of a polygon that lies within a rectangle, edges included. It fills as the whole does there.
std::vector<CPoint> cutPolygon(std::span<const CPoint> polygon, const CRect& bounds);
