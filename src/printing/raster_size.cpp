#include "printing/raster_size.h"

#include "printing/print_scaling.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr uint64_t kBytesPerPixel = 3;
/// The two headers and a full colour table.
constexpr uint64_t kFileOverhead = 1078;
constexpr uint64_t kKilo = 1024;

int toLength(double pixels) {
    return std::max(roundToPixel(pixels), 0);
}

} // namespace

CSize sizeBetween(CPoint corner, CPoint opposite) {
    const auto distance = [](double from, double to) { return toLength(std::abs(to - from)); };
    return {distance(corner.x, opposite.x), distance(corner.y, opposite.y)};
}

double aspectOf(CSize size) {
    return size.cy > 0 ? static_cast<double>(size.cx) / size.cy : 0;
}

std::optional<int> heightForWidth(int width, double aspect) {
    return width > 0 && aspect > 0 ? std::optional(toLength(width / aspect)) : std::nullopt;
}

std::optional<int> widthForHeight(int height, double aspect) {
    return height > 0 && aspect > 0 ? std::optional(toLength(height * aspect)) : std::nullopt;
}

CSize scaledSize(double width, double height, double scale) {
    return {toLength(width * scale), toLength(height * scale)};
}

CString formatFileSizeEstimate(CSize size) {
    // Even three times the square of INT_MAX fits 64 unsigned bits.
    const uint64_t kilobytes = (kBytesPerPixel * size.cx * size.cy + kFileOverhead) / kKilo;
    const auto shown = static_cast<double>(kilobytes);
    return kilobytes > kKilo ? CString::Format("%.1f Mb", shown / kKilo) : CString::Format("%.1f Kb", shown);
}
