/*
 * Follows a text on its way to glyph outlines, from one raw font record up to a whole mark. Small
 * helpers build native outline data byte by byte and copy contours into plain vectors that can be
 * compared. The layout cases look at the first point of the last glyph and subtract that of a lone
 * letter, so that its own shape cancels out and only the movement of the pen is left.
 */
#include "fixtures.h"

#include "support/leaks.h"
#include "support/locales.h"
#include "util/whole_file.h"
#include "watermark/text_layout.h"
#include "watermark/text_macros.h"

namespace {

const FontDescription kArial{"Arial", 600, 300};

std::vector<Points> contoursOf(const CGlyphOutline& glyph) {
    std::vector<Points> contours;
    for (const GlyphContour& contour : glyph.contours())
        contours.emplace_back(contour.begin(), contour.end());
    return contours;
}

/// The first point of the last glyph of a watermark.
Point2D lastGlyphStart(const char* text, int angle = 0) {
    CWaterMark mark;
    mark.Text = text;
    mark.Angle = angle;
    REQUIRE(mark.buildOutline());
    return contoursOf(*mark.glyphs().getAt(mark.glyphs().getCount() - 1)).at(0).at(0);
}

std::string bytes(auto record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

// A POINTFX coordinate keeps its fraction in the low word and its whole part in the high one,
// which together are one 16.16 integer. So -0.5 becomes -32768, or 0xFFFF8000: whole part -1 and
// fraction one half.
POINTFX fixedPoint(double x, double y) {
    return std::bit_cast<POINTFX>(POINT{std::lround(x * 65536), std::lround(y * 65536)});
}

std::string curve(WORD type, const Points& points) {
    std::string record = bytes(type) + bytes(static_cast<WORD>(points.size()));
    for (const Point2D point : points)
        record += bytes(fixedPoint(point.x, point.y));
    return record;
}

std::string polygon(Point2D start, const std::string& curves) {
    // The size in the header counts the header itself, so the first polygon below takes 16 + 20 +
    // 12 + 28 = 76 bytes.
    const auto size = static_cast<DWORD>(sizeof(TTPOLYGONHEADER) + curves.size());
    return bytes(TTPOLYGONHEADER{size, TT_POLYGON_TYPE, fixedPoint(start.x, start.y)}) + curves;
}

} // namespace

TEST_CASE("native outline data becomes closed contours, scaled and moved to the pen") {
    const std::string data =
        polygon({-0.5, 0}, curve(TT_PRIM_LINE, {{1, 1}, {0, 0}}) + curve(TT_PRIM_CSPLINE, {{9, 9}}) +
                               curve(TT_PRIM_QSPLINE, {{0, 4}, {8, 4}, {8, 0}})) +
        polygon({1, 1}, curve(TT_PRIM_LINE, {{2, 2}}));
    CGlyphOutline glyph;
    // Scale 2 and pen (100, 0) turn x = -0.5 into 99. The control points (100, 8) and (116, 8)
    // imply an end point halfway, (108, 8), which appears twice because it ends one curve and
    // starts the next. The cubic record leaves no point, and an empty contour ends the glyph.
    REQUIRE(glyph.addPolygons(bytesOf(data), {100, 0}, 2, 2));
    CHECK(contoursOf(glyph) == std::vector<Points>{{{99, 0},
                                                    {102, 2},
                                                    {100, 0},
                                                    {100, 0},
                                                    {102, 6},
                                                    {108, 8},
                                                    {108, 8},
                                                    {114, 6},
                                                    {116, 0},
                                                    {99, 0}},
                                                   {{102, 2}, {104, 4}, {102, 2}},
                                                   {}});

    // Byte 4 begins the polygon's type, byte 0 its size, which becomes smaller than the header,
    // and 30 bytes end inside the second point of the first curve.
    CHECK_FALSE(CGlyphOutline().addPolygons(bytesOf(std::string(data).replace(4, 1, "x")), {}, 1, 3));
    CHECK_FALSE(CGlyphOutline().addPolygons(bytesOf(std::string(data).replace(0, 1, "\1")), {}, 1, 3));
    CHECK_FALSE(CGlyphOutline().addPolygons(bytesOf(data.substr(0, 30)), {}, 1, 3));
}

TEST_CASE("flattening drops a point only when both its coordinates repeat") {
    CGlyphOutline glyph;
    glyph.flattenQSpline({1, 1}, {1, 1}, {1, 1}, 3);
    // Here x stays 0 throughout, so only a test of both coordinates keeps (0, 2) and (0, 4).
    glyph.flattenQSpline({0, 0}, {0, 2}, {0, 4}, 2);
    CHECK(contoursOf(glyph) == std::vector<Points>{{{1, 1}, {0, 0}, {0, 2}, {0, 4}}});
}

TEST_CASE("every character but a line break has a glyph, and a blank has no contours") {
    CWaterMark mark;
    mark.Text = "A \r\n~~";
    REQUIRE(mark.buildOutline());
    CHECK(mark.outlineText() == "A \r\n~");
    REQUIRE(mark.glyphs().getCount() == 3);
    CHECK(mark.strips().getCount() == 3);
    CHECK(mark.glyphs().getAt(1)->contours().isEmpty());

    const auto a = contoursOf(*mark.glyphs().getAt(0));
    REQUIRE(a.size() == 3);
    CHECK(a[0].front() == a[0].back());
    CHECK(a[1].front() == a[1].back());
    CHECK(a[2].empty());

    mark.Text = "  ";
    CHECK_FALSE(mark.buildOutline());
    CHECK(mark.isOutlineEmpty());
    CHECK(leakedGdiObjects([] { lastGlyphStart("AB"); }) == 0);
}

TEST_CASE("no more of an expanded text is laid out than a stored one may hold") {
    // Four names of 10,000 blanks and the A would make 40,001 characters, and a blank counts as a
    // glyph.
    setWaterMarkLayoutName(CString(std::string(10'000, ' ')));
    CWaterMark mark;
    mark.Text = "A~layout~~layout~~layout~~layout~";
    REQUIRE(mark.buildOutline());
    CHECK(mark.glyphs().getCount() == kMaxWaterMarkText);
}

TEST_CASE("the pen advances by the metrics, CR moves it down and LF moves it back") {
    GLYPHMETRICS metrics;
    REQUIRE_FALSE(COutlineFont(kArial).nativeOutline('L', metrics).empty());
    const double advance = metrics.gmCellIncX + metrics.gmptGlyphOrigin.x;
    const std::pair<const char*, Point2D> cases[] = {
        {"LB", {advance, 0}}, {" B", {300, 0}},          {"L\r\nB", {0, -600}},
        {"L\nB", {0, 0}},     {"L\rB", {advance, -600}},
    };
    for (const auto& [text, offset] : cases)
        CHECK(lastGlyphStart(text) - lastGlyphStart("B") == offset);
}

TEST_CASE("a double-byte character is one glyph, and a lead byte at the end another") {
    Point2D pen;
    std::vector<int> codes;
    for (const CGlyphOutline& glyph : layOutText("\xD6\xD0\xD6", kArial, pen, 3))
        codes.push_back(glyph.code());
    CHECK(codes == (isDoubleByteRun() ? std::vector{0xD6D0, 0xD6} : std::vector{0xD6, 0xD0, 0xD6}));
}

TEST_CASE("the angle is signed, and turns the text counter-clockwise about its origin") {
    const Point2D level = lastGlyphStart("AB");
    CHECK(isNear(lastGlyphStart("AB", 90), {-level.y, level.x}));
    CHECK(lastGlyphStart("AB", 450) == lastGlyphStart("AB", 90));
    CHECK(lastGlyphStart("AB", 360) == level);
    CHECK(lastGlyphStart("AB", -30) == lastGlyphStart("AB", 330));
    // INT_MIN cannot be negated as an int, so it has to be reduced with its sign: -2147483648
    // leaves -128 after whole turns, which is 232.
    CHECK(lastGlyphStart("AB", INT_MIN) == lastGlyphStart("AB", 232));
}

TEST_CASE("a text without a face has glyphs and strips, but no point") {
    CWaterMark mark;
    Point2D pen;
    CHECK_FALSE(mark.buildGlyphOutlines(nullptr, kArial, pen, 3));
    REQUIRE(mark.buildGlyphOutlines("AB", {nullptr, 600, 300}, pen, 3));
    CHECK(pen == Point2D{600, 0});
    CHECK(mark.buildTriangleStrips());
    double bound = 7;
    bool noPoint = true;
    // One variable takes all four bounds, so a write to any of them would change the 7.
    mark.getBounds(bound, bound, bound, bound, noPoint);
    CHECK(noPoint);
    CHECK(bound == 7);
}

TEST_CASE("the flat layout marks the ends of contours and glyphs, and stays on one line") {
    Point2D pen;
    const auto points = layOutLine("O \r\nC", kArial, pen);
    CHECK(pen.y == 0);
    std::vector<PointCode> ends;
    for (const OutlinePoint& point : layOutLine("O C", kArial, pen))
        if (point.code != PointCode::Point)
            ends.push_back(point.code);
    // The outer contour of the O ends as a contour and its inner one as the glyph; the blank adds
    // no mark.
    CHECK(ends == std::vector{PointCode::EndOfContour, PointCode::EndOfGlyph, PointCode::EndOfGlyph});

    pen = {};
    const Points outer = contoursOf(*layOutText("O", kArial, pen, 8).getAt(0))[0];
    // std::equal gets no end for its second range, so that range must be known to be long enough.
    REQUIRE(points.size() > outer.size());
    CHECK(std::equal(outer.begin(), outer.end(), points.begin(), [](Point2D a, OutlinePoint b) {
        return a == Point2D{b.x, b.y};
    }));
}
