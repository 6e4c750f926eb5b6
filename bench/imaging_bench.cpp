/*
 * Times a quarter turn of a 24-bit bitmap and the drawing of lines through a device class, each
 * against barer work with the same outcome. The two functions set up their bitmap or page once,
 * outside the timing, and hand lambdas over it to bestTimesInTurns, which keeps the fastest call
 * of each. They return quotients of those times, and the static instances at the end register them
 * with their limits.
 */
#include "benchmark.h"

#include "imaging/gdi_device.h"
#include "imaging/packed_dib.h"
#include "imaging/print_device.h"

#include <algorithm>
#include <cstring>

namespace {

// Neither side is a multiple of kSquareSide: the last squares start at column 3968 and row 2944
// and hold only 32 columns or 56 rows, so transposeInSquares has to clip each square with
// std::min.
constexpr int kTurnedWidth = 4000, kTurnedHeight = 3000;
/// Pixels of 24 bits; the side of the squares that keep a target row's cache line in use while it is loaded.
constexpr int kPixelBytes = 3, kSquareSide = 64;

/// The least that a quarter turn takes: fresh memory for the turned image, and every pixel moved there once,
/// square by square.
void transposeInSquares(const DibView& source) {
    const PackedDib turned = dibCreate(kTurnedHeight, kTurnedWidth, 24);
    const LockedDib target(turned);
    const BYTE* const sourceTop = source.row(0);
    // Signed, and taken from two row addresses, so that the loop follows the rows whichever way
    // they lie in memory; for rows stored bottom-up the step is negative.
    const ptrdiff_t sourceStep = source.row(1) - sourceTop;
    BYTE* const targetBottom = target.pixels();
    const size_t targetRowSize = target->header().rowSize();
    // Column x of the source, read downwards, is row x of the target counted from the bottom.
    for (int left = 0; left < kTurnedWidth; left += kSquareSide)
        for (int top = 0; top < kTurnedHeight; top += kSquareSide)
            for (int x = left; x < std::min(left + kSquareSide, kTurnedWidth); ++x)
                for (int y = top; y < std::min(top + kSquareSide, kTurnedHeight); ++y)
                    std::memcpy(targetBottom + x * targetRowSize + y * kPixelBytes,
                                sourceTop + y * sourceStep + x * kPixelBytes, kPixelBytes);
}

bench::Result rotationOverCopy() {
    const PackedDib dib = dibCreate(kTurnedWidth, kTurnedHeight, 24);
    const LockedDib image(dib);
    // Writing every byte before the timing starts means that no timed call pays for the first use
    // of the source's memory.
    std::fill_n(image.pixels(), image->header().pixelSize(), 0x5A);
    const auto [turn, copy, bound] = bench::bestTimesInTurns(
        bench::kRounds, [&] { rotateDib90(dib); }, [&] { dibCopy(dib); },
        [&] { transposeInSquares(*image); });
    // A turn of 30 ms, a copy of 10 ms and a bound of 27 ms would give 3.0 and about 1.11, which
    // keep the limits of 4 and 1.2 below.
    return {turn / copy, turn / bound};
}

double deviceLinesOverBareLines() {
    static constexpr int kLines = 200'000, kSide = 1000, kLength = 20;
    CGDIDevice page;
    page.resize(kSide, kSide, 3);
    const HDC dc = page.getDC();
    CPrintDevice printDevice;
    printDevice.setDC(dc);
    CDwgExport& device = printDevice;
    // Both pieces of work draw on the same DC between beginDraw and endDraw, so the cost of these
    // two calls is in neither time.
    device.beginDraw(0, 0, 0, kSide, kSide, 0);
    device.setColor(RGB(255, 0, 0), 1);

    // Wraps a drawing of one line into a loop over the same start points for both pieces; i = 150
    // starts at (50, 950) and ends at (70, 970). As drawLine keeps its own type, the std::function
    // that timeOf takes is called once per 200,000 lines, not once per line.
    const auto drawAll = [](auto drawLine) {
        return [drawLine] {
            for (int i = 0; i < kLines; ++i)
                drawLine(i * 7 % kSide, i * 13 % kSide);
        };
    };
    const auto [throughDevice, bare] = bench::bestTimesInTurns(bench::kRounds, drawAll([&](int x, int y) {
                                                                   device.moveTo(x, y, 0);
                                                                   device.lineTo(x + kLength, y + kLength, 0);
                                                               }),
                                                               drawAll([&](int x, int y) {
                                                                   MoveToEx(dc, x, y, nullptr);
                                                                   LineTo(dc, x + kLength, y + kLength);
                                                               }));
    device.endDraw();
    return throughDevice / bare;
}

const bench::Benchmark lines("200,000 lines through CPrintDevice / the bare GDI calls, their lower bound",
                             bench::atMost(1.2), deviceLinesOverBareLines);
const bench::Benchmark rotation("rotateDib90 of 4000 x 3000 x 24 bits / dibCopy", bench::atMost(4),
                                {"moving each pixel once, in squares of 64, into a fresh image",
                                 bench::atMost(1.2)},
                                rotationOverCopy);

} // namespace
