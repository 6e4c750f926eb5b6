/*
 * Checks how a drawing area is fitted to paper, scaled and centred. A table of areas goes through
 * ratio, scale, offsets in paper units and offsets in pixels, on the same paper in inches and in
 * millimetres. The other cases take prints larger than the paper and numbers that give no usable
 * scale.
 */
#include "printing/print_scaling.h"
#include "support/test.h"

#include <limits>

using doctest::Approx;

namespace {

// 4800 x 6600 pixels at 600 to the inch make 8 x 11 inches, on which the expected values below
// rest.
constexpr PrintablePaper kLetter{{4800, 6600}, 600, false};
constexpr PrintablePaper kLetterInMillimetres{{4800, 6600}, 600, true};

PrintArea areaOf(double width, double height) {
    return {{}, {width, height}, width, height};
}

} // namespace

TEST_CASE("an area is fitted to the side of the paper that limits it, and centred along the other") {
    struct Case {
        double width, height;
        int rotation;
        ScaleRatio ratio;
        double scale;
        PaperOffsets offsets;
        CPoint pixels;
    };
    // For 10 x 5 unturned the width limits: 4800 / 10 = 480 pixels a unit. The height then takes
    // 2400 of 6600 pixels, which leaves 3.5 inches at either end. Rotations 1 and 3 swap the
    // sides, while -1 counts as unturned. A width of 0 leaves the height to decide.
    const Case cases[] = {
        {10, 5, 0, {8, 10}, 480, {0, -3.5}, {0, -2099}},  {10, 5, 2, {8, 10}, 480, {0, -3.5}, {0, -2099}},
        {10, 5, -1, {8, 10}, 480, {0, -3.5}, {0, -2099}}, {10, 5, 1, {11, 10}, 660, {1.25, 0}, {750, 0}},
        {5, 10, 0, {11, 10}, 660, {1.25, 0}, {750, 0}},   {5, 10, 3, {8, 10}, 480, {0, -3.5}, {0, -2099}},
        {0, 10, 0, {11, 10}, 660, {4, 0}, {2400, 0}},
    };
    for (const Case& c : cases) {
        CAPTURE(&c - cases);
        const PrintArea area = areaOf(c.width, c.height);
        for (const PrintablePaper& paper : {kLetter, kLetterInMillimetres}) {
            const double unit = paper.inMillimetres ? 25.4 : 1;
            const ScaleRatio ratio = fitRatio(paper, area, c.rotation);
            CHECK(ratio.paperUnits == Approx(c.ratio.paperUnits * unit));
            CHECK(ratio.drawingUnits == c.ratio.drawingUnits);
            CHECK(fitScale(paper, area, c.rotation) == c.scale);
            CHECK(ratioScale(paper, ratio).value() == Approx(c.scale));

            const PaperOffsets offsets = centreOffsets(paper, area, c.rotation, c.scale);
            CHECK(offsets.x == Approx(c.offsets.x * unit));
            CHECK(offsets.y == Approx(c.offsets.y * unit));
            CHECK(deviceOffsets(paper, offsets) == c.pixels);
        }
    }
}

TEST_CASE("a print larger than the paper is centred with its margins cut toward zero") {
    // Both sides are 3 pixels too long, and half of that, 1.5, is cut to 1 pixel.
    const PaperOffsets offsets = centreOffsets(kLetter, areaOf(4803, 6603), 0, 1);
    CHECK(offsets.x == -1 / 600.0);
    CHECK(offsets.y == 1 / 600.0);
}

TEST_CASE("there is no scale that is not finite and positive") {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // 1e-320 is positive, but dividing by it overflows to infinity; the last entry is NaN.
    for (const double side : {0.0, -1.0, 1e-320, kInfinity, kInfinity - kInfinity}) {
        CAPTURE(side);
        CHECK_FALSE(fitScale(kLetter, areaOf(side, side), 0));
        CHECK_FALSE(ratioScale(kLetter, {1, side}));
        CHECK(std::isfinite(centreOffsets(kLetter, areaOf(side, -side), 0, 1e300).y));
    }
    // The quotient would be a valid 1, so the signs themselves have to be checked.
    CHECK_FALSE(ratioScale(kLetter, {-1, -1}));
    CHECK(deviceOffsets(kLetter, {1e300, -1e300}) == CPoint(INT_MAX, INT_MIN));
}
