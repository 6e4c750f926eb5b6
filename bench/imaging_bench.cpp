#include "benchmark.h"

#include "imaging/gdi_device.h"
#include "imaging/packed_dib.h"
#include "imaging/print_device.h"

#include <algorithm>
#include <cmath>

namespace {

double rotationOverCopy() {
    const PackedDib dib = dibCreate(4000, 3000, 24);
    const LockedDib image(dib);
    std::fill_n(image.pixels(), image->header().pixelSize(), 0x5A);
    return bench::bestTime([&] { rotateDib90(dib); }) / bench::bestTime([&] { dibCopy(dib); });
}

double deviceLinesOverBareLines() {
    static constexpr int kLines = 200'000, kSide = 1000, kLength = 20;
    CGDIDevice page;
    page.resize(kSide, kSide, 3);
    const HDC dc = page.getDC();
    CPrintDevice printDevice;
    printDevice.setDC(dc);
    CDwgExport& device = printDevice;
    device.beginDraw(0, 0, 0, kSide, kSide, 0);
    device.setColor(RGB(255, 0, 0), 1);

    const auto timeOf = [](auto drawLine) {
        const auto drawAll = [&] {
            for (int i = 0; i < kLines; ++i)
                drawLine(i * 7 % kSide, i * 13 % kSide);
        };
        return bench::bestTime(drawAll, 1);
    };
    // In turns, so that a busy moment of the machine does not fall on one side alone.
    double throughDevice = HUGE_VAL, bare = HUGE_VAL;
    for (int round = 0; round < 9; ++round) {
        throughDevice = std::min(throughDevice, timeOf([&](int x, int y) {
                                     device.moveTo(x, y, 0);
                                     device.lineTo(x + kLength, y + kLength, 0);
                                 }));
        bare = std::min(bare, timeOf([&](int x, int y) {
                            MoveToEx(dc, x, y, nullptr);
                            LineTo(dc, x + kLength, y + kLength);
                        }));
    }
    device.endDraw();
    return throughDevice / bare;
}

const bench::Benchmark lines("200,000 lines through CPrintDevice / bare GDI calls", bench::atMost(1.2),
                             deviceLinesOverBareLines);
const bench::Benchmark rotation("rotateDib90 of 4000 x 3000 x 24 bits / dibCopy", bench::atMost(4),
                                rotationOverCopy);

} // namespace
