// A point mode is a shape from 0 to 4, plus 32 for a circle and 64 for a square round it. The point style
// dialog shows the twenty modes in a grid, with a column for each shape and a row for each frame.
#pragma once

#include <fx/gdi.h>

constexpr int kPointShapeCount = 5;
constexpr int kPointCellCount = 4 * kPointShapeCount;

/// Cells count from 0, row by row.
int pointModeOfCell(int cell);
CRect pointCellRect(int cell, CPoint gridTopLeft);

/// A cell with a sample of its mode: black on grey, or when selected white on black.
void drawPointCell(const CDC& dc, const CRect& rect, int mode, bool selected);
