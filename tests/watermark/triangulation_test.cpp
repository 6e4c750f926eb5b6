/*
 * Checks how contours are told apart and turned into triangles, against areas and point counts
 * computed here independently. Areas must add up to the filled one, and sample points must lie in
 * as many triangles as the even-odd rule demands, so that gaps show as well as overlaps. The cases
 * go from single points and contours through strips to whole marks on a device that can fill and
 * one that cannot, and end with triangles reused for a moved glyph.
 */
#include "fixtures.h"

#include "watermark/contour_orientation.h"

namespace {

// Adds the cross products of successive points, starting from the last, so that an open polygon is
// closed and a repeated end point adds nothing. Counter-clockwise is positive: kSquare gives (16 +
// 16) / 2 = 16. The polygon must not be empty.
double signedArea(const Points& polygon) {
    double twice = 0;
    Point2D previous = polygon.back();
    for (const Point2D point : polygon)
        twice += previous.x * point.y - point.x * previous.y, previous = point;
    return twice / 2;
}

/// How many of the shapes hold the point, each by the even-odd rule.
int countHolding(const std::vector<Points>& shapes, Point2D point) {
    return std::ranges::count_if(shapes, [&](const Points& shape) {
        bool inside = false;
        Point2D a = shape.back();
        for (const Point2D b : shape) {
            // The first comparison lets through only edges that cross the point's height, which
            // keeps the division from meeting a zero. A corner at just that height counts as below
            // it, so a line passing through it is not counted twice.
            inside ^= (a.y > point.y) != (b.y > point.y) &&
                      point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
            a = b;
        }
        return inside;
    });
}

double areaOfStrips(std::vector<Points> contours) {
    gpc_polygon polygon;
    for (Points& contour : contours) {
        const gpc_vertex_list list{static_cast<int>(contour.size()), contour.data()};
        gpc_add_contour(&polygon, &list, false);
        contour.assign(contour.size(), {}); // The polygon has its own copy.
    }
    gpc_tristrip tristrip;
    gpc_polygon_to_tristrip(&polygon, &tristrip);
    double area = 0;
    // Each vertex from the third on makes a triangle with the two before it. The direction
    // alternates along a strip, so only absolute areas add up.
    for (const gpc_vertex_list& strip : tristrip.strips())
        for (int i = 0; i + 2 < strip.vertexCount; ++i)
            area += std::abs(signedArea({strip.vertexArray + i, strip.vertexArray + i + 3}));
    gpc_free_polygon(&polygon);
    gpc_free_tristrip(&tristrip);
    return area;
}

const Points kSquare = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}};
const Points kClockwiseSquare(kSquare.rbegin(), kSquare.rend());

} // namespace

TEST_CASE("the winding of a polygon around a point") {
    // Unlike kSquare, this one does not repeat its first point. (1, 3) lies in its bounding box
    // but beyond the sloping edge.
    const Points triangle = {{0, 0}, {4, 0}, {4, 4}};
    const Points clockwiseTriangle(triangle.rbegin(), triangle.rend());
    const struct {
        const Points& polygon;
        Point2D point;
        Winding expected;
    } cases[] = {
        {kSquare, {2, 2}, Winding::CounterClockwise},  {kClockwiseSquare, {2, 2}, Winding::Clockwise},
        {kSquare, {5, 2}, Winding::Outside},           {kSquare, {4, 4}, Winding::OnBoundary},
        {kSquare, {2, 0}, Winding::OnBoundary},        {kSquare, {4, 1}, Winding::OnBoundary},
        {triangle, {3, 1}, Winding::CounterClockwise}, {clockwiseTriangle, {3, 1}, Winding::Clockwise},
        {triangle, {1, 3}, Winding::Outside},          {clockwiseTriangle, {1, 3}, Winding::Outside},
        {triangle, {2, 2}, Winding::OnBoundary},
    };
    for (const auto& [polygon, point, expected] : cases) {
        CAPTURE(point);
        CHECK(pointInPolygonWinding(point, polygon) == expected);
    }
}

TEST_CASE("a contour is a hole only when it is found to run clockwise") {
    CHECK(isOuterContour(kSquare));
    CHECK_FALSE(isOuterContour(kClockwiseSquare));
    // The centroid of the first three points lies on an edge, so the next three decide.
    CHECK_FALSE(isOuterContour(Points{{0, 0}, {0, 2}, {0, 4}, {4, 4}, {0, 0}}));
    // All points lie on one line, so no three of them decide, and the contour counts as outer, as
    // does an empty one.
    CHECK(isOuterContour(Points{{0, 0}, {0, 2}, {0, 4}, {0, 0}}));
    CHECK(isOuterContour({}));
}

TEST_CASE("the strips cover what the even-odd rule fills") {
    CHECK(areaOfStrips({}) == 0);
    CHECK(areaOfStrips({{}, kClockwiseSquare, {{1, 1}, {2, 2}}}) == 16);
    CHECK(areaOfStrips({kSquare, {{1, 1}, {3, 1}, {3, 3}, {1, 3}}}) == 12);
    // Two squares of 16 share 4, which the even-odd rule leaves out of both: 32 - 8 = 24. The
    // crossed shape below is two triangles of 4.
    CHECK(areaOfStrips({kSquare, {{2, 2}, {6, 2}, {6, 6}, {2, 6}}}) == 24);
    CHECK(areaOfStrips({{{0, 0}, {4, 4}, {4, 0}, {0, 4}}}) == 8);
}

TEST_CASE("a device that cannot fill gets triangles that cover exactly the filled outline") {
    for (const int angle : {0, 37, 270}) {
        CAPTURE(angle);
        CWaterMark mark;
        // The second B and 8 get the triangles of the first ones, moved.
        mark.Text = "B8 g%\r\n@&8B";
        mark.Angle = angle;
        // The second device says that it cannot fill and so receives triangles.
        NotingDevice outlines, triangles(false);
        REQUIRE(mark.draw(&outlines, 1224, 792, 1));
        REQUIRE(mark.draw(&triangles, 1224, 792, 1));

        // Holes run against their outer contours, so the signed areas add up to the filled one.
        double filledArea = 0, triangleArea = 0;
        for (const Points& contour : outlines.shapes)
            filledArea += signedArea(contour);
        for (const Points& triangle : triangles.shapes)
            triangleArea += std::abs(signedArea(triangle));
        CHECK(triangleArea == doctest::Approx(std::abs(filledArea)).epsilon(1e-9));

        const auto [low, high] = outlines.bounds();
        int inside = 0, inHoles = 0, wrong = 0;
        // Irrational steps keep the samples from falling in line with the edges.
        for (double x = low.x + 0.1; x < high.x; x += std::sqrt(5)) {
            for (double y = low.y + 0.1; y < high.y; y += std::sqrt(7)) {
                const int depth = countHolding(outlines.shapes, {x, y});
                inside += depth == 1;
                inHoles += depth == 2;
                // A point in the ink must lie in exactly one triangle and one in a hole in none,
                // so an overlap counts as wrong too.
                wrong += countHolding(triangles.shapes, {x, y}) != depth % 2;
            }
        }
        CHECK(wrong == 0);
        CHECK(inside > 50);
        CHECK(inHoles > 10);
    }
}

TEST_CASE("a character's triangles serve another glyph only where that is the same shape, moved") {
    const COutlineFont font({"Arial", 600, 300});
    CGlyphOutline first, shifted, larger;
    for (const auto& [glyph, pen, scale] :
         {std::tuple(&first, Point2D{0, 0}, 1.0), std::tuple(&shifted, Point2D{1000, -600}, 1.0),
          std::tuple(&larger, Point2D{0, 0}, 2.0)}) {
        GLYPHMETRICS metrics;
        REQUIRE(glyph->build('B', font, pen, scale, metrics, 3));
    }
    gpc_tristrip strips, moved, none;
    REQUIRE(first.triangulate(strips));
    REQUIRE(strips.stripCount > 10);

    REQUIRE(shifted.triangulateLike(first, strips, moved));
    REQUIRE(moved.stripCount == strips.stripCount);
    for (int i = 0; i < strips.stripCount; ++i) {
        const auto vertices = strips.strips()[i].vertices(), movedVertices = moved.strips()[i].vertices();
        REQUIRE(movedVertices.size() == vertices.size());
        for (size_t j = 0; j < vertices.size(); ++j)
            CHECK(movedVertices[j] == vertices[j] + Point2D{1000, -600});
    }

    // Twice the size cannot be reached by moving, so the call fails and leaves its target empty,
    // with nothing to free.
    CHECK_FALSE(larger.triangulateLike(first, strips, none));
    CHECK(none.stripCount == 0);
    gpc_free_tristrip(&strips);
    gpc_free_tristrip(&moved);
}
