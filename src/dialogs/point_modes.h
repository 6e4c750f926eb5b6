// A point mode is a shape from 0 to 4, plus 32 for a circle and 64 for a square round it. The point style
// dialog shows the twenty modes in a grid, with a column for each shape and a row for each frame.
#pragma once

#include "util/dpi_scale.h"

#include <fx/gdi.h>

constexpr int kPointShapeCount = 5;
constexpr int kPointCellCount = 4 * kPointShapeCount;

/// Cells count from 0, row by row.
int pointModeOfCell(int cell);
/// The cells, their gaps and their samples grow with the DPI.
CRect pointCellRect(int cell, CPoint gridTopLeft, DpiScale scale = DpiScale());

/// A cell with a sample of its mode: black on grey, or when selected white on black.
void drawPointCell(const CDC& dc, const CRect& rect, int mode, bool selected, DpiScale scale = DpiScale());
