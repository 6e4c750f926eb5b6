// Laying a text out as outlines. Both layouts start at `pen` and leave it behind the last character.
#pragma once

#include "watermark/glyph_outline.h"

#include <string_view>
#include <vector>

/// One glyph for each character but CR, which moves the pen down a line, and LF, which moves it back to where
/// the lines start.
CLinkedList<CGlyphOutline> layOutText(std::string_view text, const FontDescription& font, Point2D& pen,
                                      int splineSteps);

struct OutlinePoint {
    PointCode code;
    double x;
    double y;
};

/// A single line, with finer curves, as one list of points. CR and LF are characters like any other.
std::vector<OutlinePoint> layOutLine(std::string_view text, const FontDescription& font, Point2D& pen);
