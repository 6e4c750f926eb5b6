#include "dialogs/dial_painting.h"
#include "support/dialog_driver.h"
#include "support/fake_tqio.h"
#include "support/leaks.h"
#include "support/pixel_canvas.h"
#include "support/screen_scale.h"
#include "support/test.h"
#include "util/number_text.h"

#include <fx/wnd.h>
#include <tqui/view_dialogs.h>

using namespace colors;
using doctest::Approx;

namespace {

constexpr int kXAxisDial = 1092;
constexpr int kXYPlaneDial = 1093;
constexpr int kXAxis = 1095;
constexpr int kXYPlane = 1097;
constexpr int kPlanView = 1098;
constexpr int kRotateAngle = 1289;

const Script kRefusal = messageBox("Parameter error!");

/// Brings a value within the limits one step at a time.
double stepInto(double value, double lowest, double highest, double step) {
    while (value > highest)
        value -= step;
    while (value < lowest)
        value += step;
    return value;
}

template <class Dial>
Dial dialOf(const Dialog& d, int id) {
    return Dial(CWnd::FromHandle(d.item(id))->GetClientRect());
}

struct ViewpointFixture {
    int run(const Script& script) {
        return runDialog([&] { return showSetViewportDialog(&drawing); }, script);
    }

    FakeDrawing drawing;
};

} // namespace

TEST_CASE("normalising an angle gives what stepping would, however large the angle") {
    for (double degrees = -1170; degrees <= 1170; degrees += 11.25) {
        CAPTURE(degrees);
        CHECK(normalizeXAxisAngle(degrees) == stepInto(degrees, 0, 360, 360));
        CHECK(normalizeXYPlaneAngle(degrees) == stepInto(stepInto(degrees, -180, 180, 360), -90, 90, 90));
    }
    CHECK(normalizeXAxisAngle(1e20) == 280);
    CHECK(normalizeXYPlaneAngle(-1e20) == 80);
    CHECK_FALSE(std::signbit(normalizeXAxisAngle(-360)));
}

TEST_CASE("angles snap to the preset of their sector") {
    for (const auto& [angle, snapped] :
         {std::pair{22.4, 0}, {22.5, 45}, {80, 90}, {337.4, 315}, {337.5, 0}, {350, 0}})
        CHECK(snapXAxisAngle(angle) == snapped);
    for (const auto& [angle, snapped] :
         {std::pair{6.00005, 0}, {6.0002, 10}, {20, 30}, {90, 90}, {-6, -10}, {-75, -90}, {-74, -60}})
        CHECK(snapXYPlaneAngle(angle) == snapped);
}

TEST_CASE("a click on a dial is exact up to the radius and snaps beyond it") {
    const XAxisDial full({0, 0, 200, 220});
    CHECK(full.radius == 52);
    CHECK(full.angleAt({100, 110}) == 0);
    CHECK(full.angleAt({100 + 20, 110 + 48}) == Approx(292.6199));
    CHECK(full.angleAt({100 + 20, 110 + 49}) == 270);

    const XYPlaneDial half({0, 0, 160, 180});
    CHECK(half.angleAt({40, 90 - 30}) == Approx(36.8699));
    CHECK(half.angleAt({41, 90 - 30}) == 30);
    CHECK(half.angleAt({0, 179}) == -90);
}

TEST_CASE("a dial has a red needle at the initial angle and a black one at the current angle") {
    const PixelCanvas canvas(200, 200);
    const XAxisDial full({0, 0, 200, 200});
    drawDial(canvas, full, 180, 90);
    CHECK(canvas.boundsOf(kRed) == CRect(10, 10, 190, 190));
    CHECK(canvas.picture({52, 100, 56, 101}) == "??RR");
    CHECK(canvas.picture({100, 52, 101, 56}) == "?/?/#/#");
    CHECK(canvas.at(100, 48) == kBlack);
    CHECK(canvas.at(100, 151) == kRed);

    const XYPlaneDial half({0, 0, 200, 200});
    drawDial(canvas, half, 90, -90);
    CHECK(canvas.picture({0, 44, 1, 48}) == "?/?/R/R");
    CHECK(canvas.picture({0, 153, 1, 157}) == "#/#/?/?");
    CHECK(canvas.boundsOf(kRed).right == 90);

    CHECK(leakedGdiObjects([&] { drawDial(canvas, half, NAN, 1e300); }) == 0);
}

TEST_CASE_FIXTURE(ViewpointFixture, "typed angles are normalised, shown with the decimal separator and "
                                    "written on OK") {
    CHECK(run([](Dialog& d) {
              CHECK(d.text(kXAxis) == formatLocaleDouble(270, 6));
              d.type(kXAxis, "4x00");
              d.type(kXYPlane, "-135");
              CHECK(d.text(kXAxis) == formatLocaleDouble(40, 6));
              d.press(VK_RETURN);
              CHECK(d.text(kXYPlane) == formatLocaleDouble(-45, 6));
              CHECK(fakeTqIO().callsTo("set").empty());
              d.click(IDOK);
          }) == 1);
    CHECK(drawing.fromXAxis == Approx(40 * kDegToRad));
    CHECK(drawing.fromXYPlane == Approx(-45 * kDegToRad));
}

TEST_CASE_FIXTURE(ViewpointFixture, "angles that are not retyped are written back as they came") {
    drawing.fromXAxis = 1.0 / 3;
    drawing.fromXYPlane = -0.1;
    CHECK(run([](Dialog& d) {
              d.focus(kXAxis);
              d.focus(kXYPlane);
              d.press(VK_RETURN);
              d.click(IDOK);
          }) == 1);
    // The six decimals shown are 1e-8 off.
    CHECK(drawing.fromXAxis == Approx(1.0 / 3).epsilon(1e-13));
    CHECK(drawing.fromXYPlane == Approx(-0.1).epsilon(1e-13));
}

TEST_CASE_FIXTURE(ViewpointFixture, "the dials and the plan button set the angles at once") {
    drawing.fromXAxis = drawing.fromXYPlane = 0;
    CHECK(run([](Dialog& d) {
              const CPoint center = dialOf<XAxisDial>(d, kXAxisDial).center;
              d.clickAt(kXAxisDial, center + CPoint(-80, 10));
              CHECK(d.text(kXAxis) == formatLocaleDouble(180, 6));
              CHECK(d.pixel(kXAxisDial, center + CPoint(-20, 0)) == kBlack);
              CHECK(d.pixel(kXAxisDial, center + CPoint(20, 0)) == kRed);
              const CPoint origin = dialOf<XYPlaneDial>(d, kXYPlaneDial).center;
              d.clickAt(kXYPlaneDial, origin + CPoint(80, -29));
              CHECK(d.text(kXYPlane) == formatLocaleDouble(30, 6));

              d.click(kPlanView);
              CHECK(d.pixel(kXAxisDial, center + CPoint(-20, 0)) != kBlack);
              CHECK(d.pixel(kXAxisDial, center + CPoint(0, 20)) == kBlack);
              CHECK(d.pixel(kXYPlaneDial, origin + CPoint(0, -20)) == kBlack);
              d.click(IDOK);
          }) == 1);
    CHECK(drawing.fromXAxis == 1.5 * kPi);
    CHECK(drawing.fromXYPlane == kHalfPi);
}

TEST_CASE_FIXTURE(ViewpointFixture, "the dials' frame, ring, ticks and needle gap grow with the DPI") {
    drawing.fromXAxis = drawing.fromXYPlane = 0;
    run([](Dialog& d) {
        const DpiScale scale = screenScale();
        const int margin = scale(10), ring = scale(30), gap = scale(5), tick = scale(10);
        // What the ray at 0 degrees shows in black, from just inside a needle's tip outwards.
        const auto ray = [&](int id, CPoint center, int from, int length) {
            std::string shown;
            for (int x = center.x + from; x < center.x + from + length; ++x)
                shown += d.pixel(id, {x, center.y}) == kBlack ? '#' : '.';
            return shown;
        };
        const auto strip = [](char c, int length) { return std::string(length, c); };

        // The needle, the gap to the circle, the tick, and the room before the label.
        const CRect frame = CWnd::FromHandle(d.item(kXAxisDial))->GetClientRect().Deflated(margin);
        const int radius = 7 * std::min(frame.Width(), frame.Height()) / 24;
        CHECK(d.pixel(kXAxisDial, {margin, frame.CenterPoint().y}) == kRed);
        CHECK(ray(kXAxisDial, frame.CenterPoint(), radius - gap - 1, 1 + gap + tick + scale(3)) ==
              "#" + strip('.', gap) + strip('#', tick) + strip('.', scale(3)));

        // The needle, the gap to the ring, the tick inside the ring, and the leader from its outer edge.
        const CRect area = CWnd::FromHandle(d.item(kXYPlaneDial))->GetClientRect();
        const int outer = area.Height() / 2 - margin, inner = outer - ring;
        CHECK(ray(kXYPlaneDial, {0, area.CenterPoint().y}, inner - gap - 1, 1 + gap + ring + 1) ==
              "#" + strip('.', gap) + strip('#', tick) + strip('.', ring - tick) + "#");
        d.click(IDCANCEL);
    });
}

TEST_CASE_FIXTURE(ViewpointFixture, "a plan view a hair beyond 90 degrees stays a plan view") {
    drawing.fromXYPlane = 1.5707963268;
    run(pressButton(IDOK));
    CHECK(drawing.fromXYPlane == Approx(kHalfPi).epsilon(1e-9));
}

TEST_CASE_FIXTURE(ViewpointFixture, "a bad angle is refused once each time, and never reaches the drawing") {
    for (const UINT wayOut : {VK_ESCAPE, VK_LBUTTON}) {
        CHECK(run([&](Dialog& d) {
                  d.type(kXYPlane, "-");
                  d.press(VK_RETURN, kRefusal);
                  d.press(VK_TAB, kRefusal);
                  CHECK(d.hasFocus(kXYPlane));

                  d.focus(IDCANCEL);
                  d.click(IDOK, kRefusal);
                  CHECK(d.hasFocus(kXYPlane));

                  d.focus(IDCANCEL);
                  d.type(kXAxis, "");
                  d.press(VK_TAB, kRefusal);
                  CHECK(d.hasFocus(kXAxis));
                  wayOut == VK_ESCAPE ? d.press(VK_ESCAPE) : d.click(IDCANCEL);
              }) == 2);
    }
    CHECK(fakeTqIO().callsTo("set").empty());
}

TEST_CASE("the rotation angle comes back as picked or typed with the decimal separator") {
    double angle = 7;
    const auto ask = [&] { return showSetRotateViewDialog(&angle); };
    CHECK(runDialog(ask, [](Dialog& d) {
              CHECK(d.text(kRotateAngle) == "0.0");
              CHECK(d.items(kRotateAngle) == CStringArray{"45", "90", "135", "180", "225", "270", "315"});
              d.type(kRotateAngle, "12x");
              d.click(IDOK, kRefusal);
              CHECK(d.hasFocus(kRotateAngle));
              d.click(IDCANCEL);
          }) == 2);
    CHECK(angle == 7);

    CHECK(runDialog(ask, pressButton(IDOK)) == 1);
    CHECK(angle == 0);
    runDialog(ask, [](Dialog& d) {
        d.select(kRotateAngle, 2);
        d.click(IDOK);
    });
    CHECK(angle == 135);
    runDialog(ask, [](Dialog& d) {
        d.type(kRotateAngle, formatLocaleDouble(-400.5, 1));
        d.press(VK_RETURN);
    });
    CHECK(angle == -400.5);
}
