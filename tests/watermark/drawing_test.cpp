/*
 * Checks where a watermark is placed and what drawing it sends to a device. Placement is tested on
 * plain numbers, with y growing upwards, while drawing goes to a NotingDevice, whose recorded
 * calls, shapes and bounds are compared. Many expected values rest on the default settings: a
 * character height of 72 and a margin of 36 on a page of 1224 by 792.
 */
#include "fixtures.h"

#include "watermark/placement.h"

namespace {

Points originsOf(WaterMarkPosition position, Size2D page, Size2D mark = {200, 50}, double margin = 10) {
    Points origins;
    forEachOrigin(position, page, mark, margin, [&](Point2D origin) { origins.push_back(origin); });
    return origins;
}

/// The height at which the watermark is drawn on an output of this height.
double drawnHeight(const WaterMarkSettings& settings, uint32_t outputHeight, double scale) {
    NotingDevice device;
    REQUIRE(listOf({settings}).getAt(0)->draw(&device, 1000, outputHeight, scale));
    return device.bounds().second.y - device.bounds().first.y;
}

} // namespace

TEST_CASE("the nine anchors, and the centre for an unknown position") {
    // The mark is 200 by 50 and the margin 10. Centred, it starts at (1000 - 200) / 2 = 400 and
    // (400 - 50) / 2 = 175; at the right it starts at 790 and at the top at 340.
    const Points expected = {{400, 175}, {10, 340}, {10, 175}, {400, 340}, {790, 340},
                             {790, 175}, {10, 10},  {790, 10}, {400, 10}};
    for (uint32_t mode = 0; mode < expected.size(); ++mode)
        CHECK(originsOf(WaterMarkPosition{mode}, {1000, 400}) == Points{expected[mode]});
    CHECK(originsOf(WaterMarkPosition{12}, {1000, 400}) == Points{expected[0]});
}

TEST_CASE("tiles run column by column from the top, and a sliver of one is left out") {
    const auto tile = WaterMarkPosition::Tile;
    const Points origins = originsOf(tile, {1000, 400});
    REQUIRE(origins.size() == 5 * 7);
    CHECK(origins[0] == Point2D{10, 340});
    CHECK(origins[1] == Point2D{10, 280});
    CHECK(origins.back() == Point2D{850, -20});
    // Tiles are 210 apart across and 60 down. The fifth column starts at 850: a page 859 wide
    // would show 9 of its 200 units and drops it, while 861 shows 11 and keeps it. The seventh row
    // shows 2 of its 50 units at a height of 372, and 3 at 373, which is enough.
    CHECK(originsOf(tile, {859, 372}).size() == 4 * 6);
    CHECK(originsOf(tile, {861, 373}).size() == 5 * 7);
    // With neither size nor margin the step is zero, which must give no tiles instead of an
    // endless loop.
    CHECK(originsOf(tile, {1000, 400}, {0, 0}, 0).empty());
    CHECK(originsOf(tile, {1000, 400}, {1e25, 1e19}, 4e9).empty());
}

TEST_CASE("the whole text block gets the character height, in proportion to the page or not") {
    using doctest::Approx;
    CHECK(drawnHeight({.Text = "A\r\ng", .Angle = 45}, 792, 1) == Approx(72));
    // 72 * 406 / 792 is 36.9, cut to 36, and the scale of 3 plays no part. Without SameScale it is
    // the page that plays none, and 72 * 3 is 216. The case after these multiplies to 5e9, more
    // than 32 bits hold.
    CHECK(drawnHeight({.Text = "A"}, 406, 3) == Approx(36));
    CHECK(drawnHeight({.Text = "A", .SameScale = false}, 406, 3) == Approx(216));
    CHECK(drawnHeight({.Text = "A", .CharHeight = 100'000, .PageHeight = 200'000}, 50'000, 1) ==
          Approx(25'000));
}

TEST_CASE("the margin is scaled and gains a unit, on every draw alike") {
    // One list serves all the draws, so a draw that changed the stored margin would shift the next
    // one.
    WaterMarkList list = listOf({{.Text = "g", .Mode = WaterMarkPosition::LeftBottom, .Angle = 200}});
    for (const double scale : {1.0, 0.5}) {
        for (const bool fills : {true, false}) {
            NotingDevice device(fills);
            REQUIRE(list.getAt(0)->draw(&device, 1224, 792, scale));
            CHECK(isNear(device.bounds().first, {36 * scale + 1, 36 * scale + 1}));
        }
    }
}

TEST_CASE("a watermark is one entity in its true colour: polygons, triangles or lines") {
    const CString begin = "begin Watermark 0 0 A0A0FF continue 00001", color = "color A0A0FF in mode 0";
    CWaterMark mark;
    mark.Text = "A I";
    NotingDevice polygons, triangles(false), lines;
    polygons.setColorMode(kGreyLevels);
    CHECK(mark.draw(&polygons, 1224, 792, 1));
    CHECK(polygons.calls == CStringArray{begin, color, "canFill", "polyPolygon", "end"});
    // There is one count per character: "A" has an outer edge and a hole, the blank has nothing
    // and "I" has one edge.
    CHECK(polygons.polygonsPerCall == std::vector<uint32_t>{2, 0, 1});

    CHECK(mark.draw(&triangles, 1224, 792, 1));
    CHECK(triangles.calls == CStringArray{begin, color, "canFill", "polygon 0 to 2", "end"});

    mark.Fill = false;
    CHECK(mark.draw(&lines, 1224, 792, 1));
    CHECK(lines.calls == CStringArray{begin, color, "lines", "end"});
    CHECK(lines.shapes == polygons.shapes);
}

TEST_CASE("a watermark that cannot be drawn, or has no height, never reaches the device") {
    // The flag is what draw returns. Blank text and a page height of 0 fail, whereas a height that
    // comes to nothing succeeds without drawing: 72 * 792 / UINT32_MAX truncates to 0.
    const std::pair<WaterMarkSettings, bool> cases[] = {
        {{.Text = " "}, false},
        {{.Text = " \r\n "}, false},
        {{.Text = "A", .PageHeight = 0}, false},
        {{.Text = "A", .CharHeight = 0, .Margin = 0, .Mode = WaterMarkPosition::Tile}, true},
        {{.Text = "A", .PageHeight = UINT32_MAX}, true},
    };
    for (const auto& [settings, succeeds] : cases) {
        NotingDevice device;
        CHECK(listOf({settings}).getAt(0)->draw(&device, 1224, 792, 1) == succeeds);
        CHECK(device.calls.empty());
    }
}

TEST_CASE(
    "drawing uses the outline that was built, without going back to the font, until it is built again") {
    CWaterMark mark;
    mark.Text = "A";
    NotingDevice first, second, rebuilt, larger;
    mark.draw(&first, 1224, 792, 1);
    mark.Text = "other";
    mark.draw(&second, 1224, 792, 1);
    CHECK(second.shapes == first.shapes);

    REQUIRE(mark.buildOutline());
    mark.draw(&rebuilt, 1224, 792, 1);
    // "other" has five letters, so five counts prove that the new text is in use. The character
    // height, in contrast, takes effect below without another build.
    CHECK(rebuilt.polygonsPerCall.size() == 5);
    mark.CharHeight *= 2;
    mark.draw(&larger, 1224, 792, 1);
    CHECK(larger.bounds().second.y - larger.bounds().first.y ==
          doctest::Approx(2 * (rebuilt.bounds().second.y - rebuilt.bounds().first.y)));
}
