#include "tqio/test_drawing.h"

#include <tqui/color.h>

#include <cmath>
#include <complex>
#include <numbers>

namespace {

using doctest::Approx;
using std::numbers::pi;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

/// Across the default area of a plot; a group may follow.
const std::string kLine = "|0|LINE|10|0|20|50|11|100|21|50";
const std::string kDashed = "TABLES|0|LTYPE|2|Dashed|49|20|49|-10|49|0|49|-10";

} // namespace

TEST_CASE("straight entities land where the area puts them, y upwards, and end at its edges") {
    const struct {
        const char* entity;
        CStringArray shapes;
    } cases[] = {
        {"LINE|10|10|20|20|11|30|21|90", {"10,20-30,90"}},
        {"LINE|10|0|20|0|11|0|21|100", {"0,0-0,100"}},
        {"LINE|10|-1e5|20|40|11|1e5|21|40", {"0,40-100,40"}},
        {"LINE|10|90|20|130|11|130|21|90", {}},
        {"LINE|10|10|20|20|11|30|21|90|60|1", {}},
        {"POINT|10|5|20|6", {"5,6"}},
        {"POINT|10|105|20|6", {}},
        {"LWPOLYLINE|70|1|10|1|20|1|10|9|20|1|10|9|20|7", {"1,1-9,1", "9,1-9,7", "9,7-1,1"}},
        {"LWPOLYLINE|10|-1|20|1|10|-9|20|1|210|0|220|0|230|-1", {"1,1-9,1"}},
        {"LWPOLYLINE|70|1|20|1|42|1", {}},
        {"SOLID|10|0|20|0|11|8|21|0|12|0|22|4|13|8|23|4", {"fill 0,0 8,0 8,4 0,4"}},
        {"SOLID|10|0|20|0|11|8|21|0|12|0|22|4", {"fill 0,0 8,0 0,4"}},
        {"SOLID|10|90|20|0|11|200|21|0|12|90|22|4|13|200|23|4", {"fill 90,0 100,0 100,4 90,4"}},
        {"TEXT|10|5|20|6|1|skipped", {}},
    };
    for (const auto& [entity, shapes] : cases) {
        CAPTURE(std::string(entity));
        CHECK(plot(*openDxf({std::string("ENTITIES|0|") + entity})).shapes == shapes);
    }
}

TEST_CASE("a device that does not fill gets the outline of a solid") {
    Plot job;
    job.device.fills = false;
    const DrawingPtr drawing = openDxf({"ENTITIES|0|SOLID|10|0|20|0|11|8|21|0|12|0|22|4|13|8|23|4"});
    CHECK(plot(*drawing, job).shapes == CStringArray{"0,0-8,0", "8,0-8,4", "8,4-0,4", "0,4-0,0"});
}

TEST_CASE("arcs keep to their circle and turn the right way") {
    const struct {
        const char* entity;
        double startDegrees;
        double sweepDegrees;
    } cases[] = {
        {"CIRCLE|10|50|20|50|40|40", 0, 360},
        {"ARC|10|50|20|50|40|40|50|90|51|180", 90, 90},
        {"ARC|10|50|20|50|40|40|50|300|51|30", 300, 90},
        {"ARC|10|-50|20|50|40|40|50|0|51|90|230|-1", 180, -90},
        {"LWPOLYLINE|10|90|20|50|42|-1|10|10|20|50", 0, -180},
        {"LWPOLYLINE|10|90|20|50|42|2.41421356|10|50|20|10", 0, 270},
    };
    constexpr double kScale = 10;
    const auto offset = [](WorldPoint point) {
        return std::complex(point.x / kScale - 50, point.y / kScale - 50);
    };
    for (const auto& [entity, startDegrees, sweepDegrees] : cases) {
        CAPTURE(std::string(entity));
        const auto strokes = plot(*openDxf({std::string("ENTITIES|0|") + entity}), {.scale = kScale}).strokes;
        REQUIRE_FALSE(strokes.empty());
        CHECK(std::abs(offset(strokes[0].from) - std::polar(40.0, startDegrees * pi / 180)) < 0.01);

        double sweep = 0;
        double worstError = 0;
        for (const auto& stroke : strokes) {
            sweep += std::arg(offset(stroke.to) / offset(stroke.from));
            const double radiusOfMiddle = std::abs(offset(stroke.from) + offset(stroke.to)) / 2;
            worstError = std::max(worstError, std::abs(radiusOfMiddle - 40) * kScale);
        }
        CHECK(sweep * 180 / pi == Approx(sweepDegrees).epsilon(0.001));
        CHECK(worstError < 0.5);
    }
}

TEST_CASE("a linetype's pattern runs on round corners and from outside the page, at the linetype scale") {
    const DrawingPtr drawing =
        openDxf({kDashed, "ENTITIES|0|LWPOLYLINE|6|DASHED|10|-30|20|5|10|20|20|5|10|20|20|40"});
    CHECK(plot(*drawing).shapes == CStringArray{"0,5", "10,5-20,5", "20,5-20,15", "20,25", "20,35-20,40"});

    drawing->setLinetypeScale(2);
    CHECK(plot(*drawing).shapes == CStringArray{"0,5-10,5", "20,15", "20,35-20,40"});

    for (const double tooFine : {0.0, 1e-9}) {
        drawing->setLinetypeScale(tooFine);
        CHECK(plot(*drawing).shapes == CStringArray{"0,5-20,5", "20,5-20,40"});
    }
}

TEST_CASE("a page too large for its dashes gets solid lines") {
    const DrawingPtr drawing = openDxf({kDashed, "ENTITIES" + kLine + "|6|Dashed|48|1e-9"});
    CHECK(plot(*drawing, {.scale = 1e10}).strokes.size() == 1);
}

TEST_CASE("entities follow their layer unless they have a colour of their own") {
    const DrawingPtr drawing =
        openDxf({"TABLES|0|LAYER|2|Red|62|1|0|LAYER|2|Off|62|-3|0|LAYER|2|Frozen|62|3|70|1",
                 "ENTITIES" + kLine + "|8|RED" + kLine + "|8|Red|62|5" + kLine + "|8|Off" + kLine +
                     "|8|Frozen" + kLine + "|8|Undeclared"});
    const auto colors = [&](Plot job = {}) {
        std::vector<COLORREF> seen;
        for (const auto& stroke : plot(*drawing, job).strokes)
            seen.push_back(stroke.color);
        return seen;
    };
    CHECK(colors() == std::vector{kRed, kBlue, kBlack});

    SUBCASE("colour 7 stands out from the background") {
        Plot job;
        job.device.background = kBlack;
        CHECK(colors(job).back() == kWhite);
    }
    SUBCASE("the colour mode is applied once") {
        drawing->setColorMode(kGreyLevels);
        CHECK(colors() == std::vector{RGB(76, 76, 76), RGB(29, 29, 29), kBlack});
        Plot job;
        job.device.setColorMode(kGreyLevels);
        CHECK(colors(job).front() == kRed);
        drawing->setColorMode(kBlackOnWhite);
        CHECK(colors() == std::vector{kBlack, kBlack, kBlack});
    }
    SUBCASE("a layer pass shows in the next render") {
        drawing->updateLayers(
            [](int index, char* name, bool* on, int16_t* colorIndex, COLORREF*, char*, void*) {
                *on = !*on;
                *colorIndex = 1;
                if (index == 4)
                    name[0] = '\0';
            },
            nullptr);
        CHECK(colors() == std::vector{kRed, kRed, kBlack});
    }
}

TEST_CASE("TqIO and TqUI agree on every colour index") {
    std::string entities = "ENTITIES";
    for (int index = 1; index < TqUI::kColorCount; ++index)
        entities += kLine + "|62|" + std::to_string(index);
    Plot job;
    job.device.background = kBlack;
    const auto strokes = plot(*openDxf({entities}), job).strokes;
    REQUIRE(strokes.size() == 255);
    for (short index = 1; index < TqUI::kColorCount; ++index) {
        CAPTURE(index);
        CHECK(strokes[index - 1].color == GetColorIndex(index));
    }
}

TEST_CASE("the plot style chooses between thin lines, the drawing's weights and the pen table") {
    const DrawingPtr drawing =
        openDxf({"TABLES|0|LAYER|2|0|62|1|370|127", "ENTITIES" + kLine + kLine + "|62|2|370|254"});
    CommonPenSets_SetDPI(100);
    CommonPenSets_SetScale(0.5);
    CommonPenSets_SetMinWidth(0.02);
    CommonPenSets_SetAt(1, 0.1, 60, 5);
    CommonPenSets_SetAt(256, 1, 1, 1);

    const auto thin = plot(*drawing, {.usePenSet = true}).strokes;
    CHECK(thin.at(0).color == kRed);
    CHECK(thin.at(0).width == 0);

    const auto weighted = plot(*drawing, {.usePlotStyle = true, .lineWeightScale = 2}).strokes;
    CHECK(weighted.at(0).width == Approx(0.05 * 72 * 2));
    CHECK(weighted.at(1).width == Approx(0.1 * 72 * 2));

    const auto penned = plot(*drawing, {.usePlotStyle = true, .usePenSet = true}).strokes;
    CHECK(penned.at(0).color == kBlue);
    CHECK(penned.at(0).width == Approx(5));
    CHECK(penned.at(1).width == Approx(1));

    CommonPenSets_Reset();
    const auto reset = plot(*drawing, {.usePlotStyle = true, .usePenSet = true}).strokes;
    CHECK(reset.at(0).color == kRed);
    CHECK(reset.at(0).width == 0);
}

TEST_CASE("the view direction turns model space, and its area with it") {
    const DrawingPtr drawing = openDxf(
        {"TABLES|0|VPORT|2|*Active|16|1|26|0|36|0", "ENTITIES|0|LINE|10|7|20|100|30|0|11|900|21|200|31|50"});
    double fromXAxis = -1;
    double fromXYPlane = -1;
    drawing->getViewDirection(&fromXAxis, &fromXYPlane);
    CHECK(fromXAxis == 0);
    CHECK(fromXYPlane == 0);
    CHECK(plot(*drawing, {.area = drawing->getLayoutArea()}).shapes == CStringArray{"2,2-102,52"});

    drawing->setViewDirection(pi / 2, pi / 2);
    CHECK(plot(*drawing, {.area = drawing->getLayoutArea()}).shapes == CStringArray{"911,118-18,18"});
}

TEST_CASE("views nest, and a window far from the origin keeps its precision") {
    const DrawingPtr drawing = openDxf({"ENTITIES|0|LINE|10|5e8|20|7e8|11|500000010|21|700000005"});
    const WorldPoint end{5e8 + 10, 7e8 + 5};
    drawing->setScreenSize(300, 200);
    drawing->restoreView();
    const ViewPoint before = drawing->worldToView(end);

    drawing->saveView();
    drawing->setViewWindow(before, drawing->worldToView({5e8, 7e8}), 40, 40);
    const DrawingArea shown = drawing->getViewArea({0, 0}, {40, 40});
    CHECK(shown.width == Approx(10));
    CHECK(shown.height == Approx(10));
    CHECK(plot(*drawing, {.area = shown, .scale = 600}).shapes == CStringArray{"0,1500-6000,4500"});
    CHECK(drawing->worldToView(end).y == Approx(30));
    drawing->restoreView();

    double width = 0;
    double height = 0;
    drawing->getScreenSize(&width, &height);
    CHECK(width == 300);
    CHECK(height == 200);
    CHECK(drawing->worldToView(end).x == before.x);
}

TEST_CASE("no window, however senseless, makes a render hang or send coordinates that are not finite") {
    const DrawingPtr drawing =
        openDxf({kDashed, "ENTITIES|0|CIRCLE|6|Dashed|40|1e50|0|LWPOLYLINE|10|0|42|1e50|10|1|42|1e-300|10|2" +
                              kLine + "|6|Dashed|0|ARC|40|0|230|0"});
    constexpr double kValues[] = {0, -5, 1e-300, 1e300, INFINITY, NAN};
    int strokes = 0;
    for (const double corner : kValues) {
        for (const double size : kValues) {
            for (const auto& stroke : plot(*drawing, {.area = {{0, 0}, {corner, 60}, size, 100}}).strokes) {
                REQUIRE(std::isfinite(stroke.from.x + stroke.from.y + stroke.to.x + stroke.to.y));
                ++strokes;
            }
        }
    }
    CHECK(strokes > 0);
}
