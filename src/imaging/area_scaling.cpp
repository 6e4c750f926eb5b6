#include "imaging/area_scaling.h"

#include "imaging/dib_header.h"

#include <algorithm>
#include <array>

namespace {

/// How much of each old pixel along one side goes into each new one: the new pixel i covers the old
/// interval [i * from / to, (i + 1) * from / to).
struct Share {
    int newIndex;
    int oldIndex;
    double weight;
};

std::vector<Share> sharesAlong(int from, int to) {
    std::vector<Share> shares;
    for (int i = 0; i < to; ++i) {
        const double begin = static_cast<double>(i) * from / to;
        const double end = static_cast<double>(i + 1) * from / to;
        for (int old = static_cast<int>(begin); old < from && old < end; ++old) {
            const double covered = std::min<double>(old + 1, end) - std::max<double>(old, begin);
            if (covered > 0)
                shares.push_back({i, old, covered / (end - begin)});
        }
    }
    return shares;
}

using Channels = std::array<double, 3>;

Channels channelsOf(COLORREF color) {
    return {double(GetRValue(color)), double(GetGValue(color)), double(GetBValue(color))};
}

COLORREF colorOf(const Channels& sum) {
    const auto channel = [](double value) { return static_cast<BYTE>(std::clamp(value + 0.5, 0.0, 255.0)); };
    return RGB(channel(sum[0]), channel(sum[1]), channel(sum[2]));
}

} // namespace

PixelGrid scaledByArea(const PixelGrid& picture, CSize size) {
    const CSize from = picture.size;
    if (size.cx <= 0 || size.cy <= 0 || from.cx <= 0 || from.cy <= 0)
        return {{std::max(size.cx, 0L), std::max(size.cy, 0L)},
                std::vector<COLORREF>(std::max(size.cx, 0L) * std::max(size.cy, 0L))};
    const std::vector<Share> across = sharesAlong(from.cx, size.cx);
    const std::vector<Share> down = sharesAlong(from.cy, size.cy);
    std::vector<Channels> sums(static_cast<size_t>(size.cx) * size.cy, Channels{});
    for (const Share& row : down)
        for (const Share& column : across) {
            const double weight = row.weight * column.weight;
            const Channels old = channelsOf(picture.pixels[row.oldIndex * from.cx + column.oldIndex]);
            Channels& sum = sums[row.newIndex * size.cx + column.newIndex];
            for (size_t c = 0; c < sum.size(); ++c)
                sum[c] += weight * old[c];
        }
    PixelGrid scaled{size, {}};
    scaled.pixels.reserve(sums.size());
    for (const Channels& sum : sums)
        scaled.pixels.push_back(colorOf(sum));
    return scaled;
}

namespace {

/// A top-down header of 32 bits a pixel, blue in the lowest byte, so that rows need no padding.
BITMAPINFO topDownHeader(CSize size) {
    BITMAPINFO info{};
    info.bmiHeader = DibHeader::of({size.cx, size.cy}, 32);
    info.bmiHeader.biHeight = -size.cy;
    return info;
}

COLORREF swappedRedAndBlue(DWORD pixel) {
    return RGB(GetBValue(pixel), GetGValue(pixel), GetRValue(pixel));
}

} // namespace

CBitmap scaledBitmap(CBitmap bitmap, CSize size) {
    const CSize from = CBitmap::SizeOf(bitmap);
    if (from == size)
        return bitmap;
    if (from.cx <= 0 || from.cy <= 0 || size.cx <= 0 || size.cy <= 0)
        return CBitmap();

    PixelGrid picture{from, std::vector<COLORREF>(static_cast<size_t>(from.cx) * from.cy)};
    BITMAPINFO info = topDownHeader(from);
    if (GetDIBits(CScreenDC(), bitmap, 0, from.cy, picture.pixels.data(), &info, DIB_RGB_COLORS) != from.cy)
        return CBitmap();
    for (COLORREF& pixel : picture.pixels)
        pixel = swappedRedAndBlue(pixel);

    const PixelGrid scaled = scaledByArea(picture, size);
    info = topDownHeader(size);
    void* bits = nullptr;
    CBitmap copy(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (copy)
        std::ranges::transform(scaled.pixels, static_cast<DWORD*>(bits), swappedRedAndBlue);
    return copy;
}
