/*
 * Checks the 2D matrix by mapping points and comparing the results with values worked out by hand.
 * One test covers each way of setting a matrix, the other composition, inversion, lengths and null
 * outputs.
 */
#include "fixtures.h"

#include "util/angles.h"
#include "watermark/matrix_2d.h"

namespace {

// Works on its own copy of the point, which serves as both input and output.
Point2D mapped(const CMatrix2D& matrix, Point2D point) {
    matrix.transformPoint(point.x, point.y, &point.x, &point.y);
    return point;
}

} // namespace

TEST_CASE("each kind of matrix maps the point (3, 1)") {
    const struct {
        void (*set)(CMatrix2D&);
        Point2D expected;
    } cases[] = {
        {[](CMatrix2D& m) { m = {}; }, {3, 1}},
        {[](CMatrix2D& m) { m.setTranslation(10, 20); }, {13, 21}},
        {[](CMatrix2D& m) { m.setRotation(kHalfPi); }, {-1, 3}},
        {[](CMatrix2D& m) { m.setRotationAbout(1, 2, kHalfPi); }, {2, 4}},
        {[](CMatrix2D& m) { m.setScale(2); }, {6, 2}},
        {[](CMatrix2D& m) { m.setScale(2, 5); }, {6, 5}},
        {[](CMatrix2D& m) { m.setScaleAbout(1, 2, 3); }, {7, -1}},
        {[](CMatrix2D& m) { m.setScaleAbout(1, 2, 3, 4); }, {7, -2}},
        {[](CMatrix2D& m) { m.setMirrorX(); }, {3, -1}},
        {[](CMatrix2D& m) { m.setMirrorY(); }, {-3, 1}},
        {[](CMatrix2D& m) { m.setMirrorAboutLine(1, 2, 4, 5); }, {0, 4}},
        {[](CMatrix2D& m) { m.setShear(4); }, {7, 1}},
        {[](CMatrix2D& m) { m.setShearAngle(kPi / 4); }, {4, 1}},
        {[](CMatrix2D& m) { m.setFromAxes(100, 200, 1, 2, 10, 20); }, {113, 226}},
        {[](CMatrix2D& m) { m.scaleAll(2); }, {44, 160}},
    };
    for (const auto& [set, expected] : cases) {
        // Starts from a matrix full of odd values, so a setter that leaves an old entry in place
        // shows up. scaleAll builds on them: (3, 1) maps to (22, 80), and doubled to (44, 160).
        CMatrix2D matrix{{2, 5, 11, 20, 7, 13}};
        set(matrix);
        CAPTURE(expected);
        CHECK(isNear(mapped(matrix, {3, 1}), expected));
    }
}

TEST_CASE("matrices compose in the stated order, and invert unless they are singular") {
    const CMatrix2D a{{3, 5, 11, 4, 7, 13}}, b{{1, -2, 6, 8, 9, -4}};
    const Point2D point{3, 1};
    // The right-hand matrix applies first. The entries are whole numbers, so exact equality holds.
    CHECK(mapped(a.multiply(b), point) == mapped(a, mapped(b, point)));
    CMatrix2D aThenB = a;
    aThenB.preMultiply(b);
    CHECK(mapped(aThenB, point) == mapped(b, mapped(a, point)));
    // The x axis maps to (3, 4), of length 5, and the sign is dropped: 5 * 2 = 10.
    CHECK(a.transformLength(-2) == doctest::Approx(10));

    CMatrix2D inverse;
    REQUIRE(b.invert(inverse));
    // The determinant is 1 * 4 - 2 * 2 = 0. The refused call must leave `inverse` alone, as the
    // next check still uses b's inverse.
    CHECK_FALSE(CMatrix2D{{1, 2, 0, 2, 4, 0}}.invert(inverse));
    CHECK(isNear(mapped(inverse, mapped(b, point)), point));

    double y = 0;
    // Either output may be null; y is 4 * 3 + 7 * 1 + 13 = 32.
    a.transformPoint(3, 1, nullptr, &y);
    CHECK(y == 32);
}
