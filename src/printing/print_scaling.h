// The arithmetic that puts an area of the drawing onto the paper.
#pragma once

#include <tqui/print_job.h>

#include <optional>

/// The part of the sheet that can be printed on, and the unit in which the user measures it.
struct PrintablePaper {
    CSize pixels;
    /// One resolution serves both directions.
    int dpi;
    bool inMillimetres;

    double width() const { return toLength(pixels.cx); }
    double height() const { return toLength(pixels.cy); }
    double toLength(int pixelCount) const;
    double toPixels(double length) const;
};

/// So much paper, in its unit, for so many drawing units.
struct ScaleRatio {
    double paperUnits;
    double drawingUnits;
};

/// To the right and upwards, in the paper's unit.
struct PaperOffsets {
    double x;
    double y;
};

/// Whether so many quarter turns lay the area on its side.
constexpr bool isSideways(int rotation) {
    return rotation == 1 || rotation == 3;
}

/// Adds a half and truncates toward zero, so that -2100 becomes -2099. Hosts place their prints by it.
int roundToPixel(double pixels);

/// The side of the paper that limits the area, and the side of the area that lies along it.
ScaleRatio fitRatio(const PrintablePaper& paper, const PrintArea& area, int rotation);

// Scales are printer pixels per drawing unit; nothing where that would not be a finite, positive number.
std::optional<double> fitScale(const PrintablePaper& paper, const PrintArea& area, int rotation);
std::optional<double> ratioScale(const PrintablePaper& paper, ScaleRatio ratio);

/// What moves the area from the top-left corner of the paper to its middle.
PaperOffsets centreOffsets(const PrintablePaper& paper, const PrintArea& area, int rotation, double scale);

CPoint deviceOffsets(const PrintablePaper& paper, PaperOffsets offsets);
