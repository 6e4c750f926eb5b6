#include "printing/print_scaling.h"

#include "util/truncate.h"
#include "util/units.h"

namespace {

/// In drawing units.
struct Extent {
    double across;
    double down;
};

Extent turnedExtent(const PrintArea& area, int rotation) {
    return isSideways(rotation) ? Extent{area.height, area.width} : Extent{area.width, area.height};
}

struct LimitingSide {
    int pixels;
    double drawingUnits;
};

LimitingSide limitingSide(const PrintablePaper& paper, const PrintArea& area, int rotation) {
    const auto [across, down] = turnedExtent(area, rotation);
    if (paper.height() / down < paper.width() / across)
        return {paper.pixels.cy, down};
    return {paper.pixels.cx, across};
}

std::optional<double> scaleOf(double pixels, double drawingUnits) {
    const double scale = pixels / drawingUnits;
    return pixels > 0 && scale > 0 && std::isfinite(scale) ? std::optional(scale) : std::nullopt;
}

/// Negative when the print is the larger.
int centringMargin(int paperPixels, double printPixels) {
    return static_cast<int>((int64_t{paperPixels} - roundToPixel(printPixels)) / 2);
}

} // namespace

double PrintablePaper::toLength(int pixelCount) const {
    const double inches = static_cast<double>(pixelCount) / dpi;
    return inMillimetres ? inches * kMillimetresPerInch : inches;
}

double PrintablePaper::toPixels(double length) const {
    return dpi * (inMillimetres ? length / kMillimetresPerInch : length);
}

int roundToPixel(double pixels) {
    return truncateToInt(pixels + 0.5);
}

ScaleRatio fitRatio(const PrintablePaper& paper, const PrintArea& area, int rotation) {
    const LimitingSide side = limitingSide(paper, area, rotation);
    return {paper.toLength(side.pixels), side.drawingUnits};
}

std::optional<double> fitScale(const PrintablePaper& paper, const PrintArea& area, int rotation) {
    const LimitingSide side = limitingSide(paper, area, rotation);
    return scaleOf(side.pixels, side.drawingUnits);
}

std::optional<double> ratioScale(const PrintablePaper& paper, ScaleRatio ratio) {
    return scaleOf(paper.toPixels(ratio.paperUnits), ratio.drawingUnits);
}

PaperOffsets centreOffsets(const PrintablePaper& paper, const PrintArea& area, int rotation, double scale) {
    const auto [across, down] = turnedExtent(area, rotation);
    return {paper.toLength(centringMargin(paper.pixels.cx, across * scale)),
            paper.toLength(-centringMargin(paper.pixels.cy, down * scale))};
}

CPoint deviceOffsets(const PrintablePaper& paper, PaperOffsets offsets) {
    return {roundToPixel(paper.toPixels(offsets.x)), roundToPixel(paper.toPixels(offsets.y))};
}
