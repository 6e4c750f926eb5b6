#include "benchmark.h"

#include "imaging/packed_dib.h"

#include <algorithm>

namespace {

double rotationOverCopy() {
    const PackedDib dib = dibCreate(4000, 3000, 24);
    const LockedDib image(dib);
    std::fill_n(image.pixels(), image->header().pixelSize(), 0x5A);
    return bench::bestTime([&] { rotateDib90(dib); }) / bench::bestTime([&] { dibCopy(dib); });
}

const bench::Benchmark rotation("rotateDib90 of 4000 x 3000 x 24 bits / dibCopy", bench::atMost(4),
                                rotationOverCopy);

} // namespace
