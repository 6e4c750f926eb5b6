/*
 * Draws points, lines, arcs, polygons, clips and images through CPrintDevice on a small canvas and
 * compares the pixels. Page sets up the canvas, the upward mapping and the device, starts the
 * drawing and ends it in its destructor, so a test body runs inside an open page. Page coordinates
 * pass through rotation, offset and shift before they reach the canvas. Colour, line width and
 * clips persist in the device, which is why the order of calls within a case matters.
 */
#include "imaging/print_device.h"
#include "support/leaks.h"
#include "support/pixel_canvas.h"
#include "support/test.h"
#include "util/angles.h"

using namespace colors;

namespace {

/// A device on a white canvas of the turned page's size, mapped with y upwards as its owners do. Page row y
/// is canvas row height - y.
struct Page {
    // Width and height describe the page before turning, so odd rotations swap them for the
    // canvas. The DC, rotation and mapping state are set before beginDraw starts the page.
    Page(int width, int height, int rotation = 0, int yShift = 0)
        : canvas(rotation % 2 ? height : width, rotation % 2 ? width : height) {
        // The origin includes yShift, and the device adds the same shift to y, so the two cancel
        // and a shifted page shows the same picture.
        WindowMapping().flipped(canvas.size().cy + yShift).applyTo(canvas);
        device.setDC(canvas);
        device.setRotation(rotation);
        device.setMappingState(MM_TEXT, 1, 1, 0, 0, yShift);
        device.beginDraw(0, 0, 0, width, height, 0);
    }
    // Members are destroyed after this body, so the canvas still exists here. A case may already
    // have called endDraw itself, and a second call has to be harmless.
    ~Page() { device.endDraw(); }

    void clipTo(double left, double bottom, double right, double top) {
        const ExportVertex corners[] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
        device.setClipPolygon(4, corners);
    }
    void flood(COLORREF color) {
        // A triangle large enough for the pages used here: at height 100 it still reaches from
        // -200 to 200. The colour set for it stays in force afterwards.
        const ExportVertex all[] = {{-500, -500}, {500, -500}, {0, 500}};
        device.setColor(color, -1);
        device.drawPolygon(0, 2, all);
    }
    void drawImage(double x, double y, double width, double height, HBITMAP image, CSize pixels) {
        device.drawImage(x, y, width, height, 0, pixels.cx, pixels.cy, 0, image, 0, 0);
    }
    /// Where moveTo puts the pen.
    CPoint mapped(double x, double y) {
        // Moves the pen for real, so a line drawn afterwards starts from here.
        device.moveTo(x, y, 0);
        CPoint position;
        GetCurrentPositionEx(canvas, &position);
        return position;
    }

    PixelCanvas canvas;
    CPrintDevice device;
};

} // namespace

TEST_CASE("a point is turned inside the page, offset, shifted and truncated") {
    for (const auto& [rotation, expected] :
         {std::pair{0, CPoint(10, 20)}, {1, {30, 10}}, {2, {90, 30}}, {3, {20, 90}}, {4, {10, 20}}}) {
        CAPTURE(rotation);
        Page page(100, 50, rotation);
        CHECK(page.mapped(10, 20) == expected);
        page.device.drawPoint(10, 20, 0);
        CHECK(page.canvas.boundsOf(kBlack) ==
              CRect({expected.x, page.canvas.size().cy - expected.y}, {1, 1}));
    }
    Page page(100, 50, 0, 7);
    page.device.setOffset(0.5, -8);
    // 12.4 + 0.5 = 12.9 becomes 12. For y, 0.5 - 8 + 7 = -0.5 becomes 0, so the cut goes towards
    // zero, not downwards.
    CHECK(page.mapped(12.4, 0.5) == CPoint(12, 0));
}

TEST_CASE("coordinates out of range keep their side of the page") {
    Page page(5, 3);
    CHECK(page.mapped(NAN, NAN) == CPoint(0, 0));
    page.device.moveTo(2, 2, 0);
    page.device.lineTo(1e300, 2, 0);
    page.device.moveTo(0, 2, 0);
    page.device.lineTo(0, -INFINITY, 0);
    // The first line runs from column 2 off the right edge, and the second from y = 2 down off the
    // bottom in column 0. A huge value that changed sign would send them the other way.
    CHECK(page.canvas.picture() == "...../#.###/#....");

    // The NaN corner counts as x = 0, so the triangle still covers the 15 pixels of the page.
    const ExportVertex wild[] = {{-1e30, -1e30}, {INFINITY, -1e30}, {NAN, 1e30}};
    page.device.setColor(kRed, 1);
    page.device.drawPolygon(0, 2, wild);
    CHECK(page.canvas.count(kRed) == 15);
    // No picture is checked here; the calls just have to return. NAN is a float, and the braces
    // make it a double so that the list has one element type.
    for (const double extreme : {1e300, -1e300, double{NAN}}) {
        page.device.drawArc(0, 0, 0, extreme, 0, 1);
        page.device.drawArc(extreme, 0, 0, 5, extreme, 1);
        page.drawImage(extreme, 0, 1, 1, bitmapOf("G"), {1, 1});
        page.drawImage(0, 0, extreme, extreme, bitmapOf("G"), {1, 1});
    }
}

TEST_CASE("colours are mapped by the colour mode, except an entity colour") {
    // The greys match the usual weights 0.299, 0.587 and 0.114 with the fraction cut: green gives
    // 149.685, so 149. In kBlackOnWhite just pure white stays white, and one step less in blue
    // already turns black.
    const struct {
        int16_t mode;
        COLORREF given, drawn;
    } cases[] = {
        {kTrueColors, RGB(1, 2, 3), RGB(1, 2, 3)},
        {kGreyLevels, kRed, RGB(76, 76, 76)},
        {kGreyLevels, kGreen, RGB(149, 149, 149)},
        {kGreyLevels, kBlue, RGB(29, 29, 29)},
        {kGreyLevels, kWhite, kWhite},
        {kBlackOnWhite, kWhite, kWhite},
        {kBlackOnWhite, RGB(255, 255, 254), kBlack},
    };
    Page page(2, 2);
    for (const auto& c : cases) {
        // The mode is set before flood sets the colour, so each colour is mapped under the mode
        // being tested.
        page.device.setColorMode(c.mode);
        page.flood(c.given);
        CHECK(page.canvas.count(c.drawn) == 4);
    }
    page.device.setColorMode(kGreyLevels);
    page.device.setEntityColor(kRed);
    page.device.drawPoint(0, 1, 0);
    // The page was left black by the last case in the table, and the entity colour shows as plain
    // red despite the grey mode.
    CHECK(page.canvas.picture() == "##/R#");
    CHECK(page.device.colorMode == kGreyLevels);
    // A colour set the ordinary way is mapped again, so the exemption ends with the entity colour.
    page.flood(kRed);
    CHECK(page.canvas.count(RGB(76, 76, 76)) == 4);
}

TEST_CASE("the line width outlasts a colour change, and a tiny change keeps the pen") {
    Page page(20, 20);
    page.device.setLineWidth(5.9);
    page.device.setColor(kBlue, 5);
    const HGDIOBJ pen = GetCurrentObject(page.canvas, OBJ_PEN);
    page.device.setLineWidth(5.9 + 5e-8);
    // A change of 5e-8 must not make a new pen, so the very same handle stays selected.
    CHECK(GetCurrentObject(page.canvas, OBJ_PEN) == pen);
    // The line starts and ends off the page, so its caps cannot affect the measured height. The
    // width 5.9 is cut to 5.
    page.device.moveTo(-10, 10, 0);
    page.device.lineTo(30, 10, 0);
    CHECK(page.canvas.boundsOf(kBlue).Height() == 5);
    // An infinite width must end up as a very thick pen that covers the 20 by 20 page, not as a
    // thin or missing one.
    page.device.setLineWidth(INFINITY);
    page.device.lineTo(0, 0, 0);
    CHECK(page.canvas.count(kBlue) == 400);
}

TEST_CASE("an arc turns with the page") {
    // The upper right quarter of a circle around the page's centre.
    const CPoint quadrants[] = {{1, -1}, {-1, -1}, {-1, 1}, {1, 1}};
    for (int rotation = 0; rotation < 4; ++rotation) {
        CAPTURE(rotation);
        Page page(100, 60, rotation, 3);
        page.device.drawArc(50, 30, 0, 20, 0, kHalfPi);
        const CRect ink = page.canvas.boundsOf(kBlack);
        // The quarter's box is 20 pixels wide and begins at the page's centre, so its own centre
        // lies about 10 away on each axis.
        const CPoint away = ink.CenterPoint() - CRect({}, page.canvas.size()).CenterPoint();
        CHECK(std::abs(ink.Width() - 20) <= 2);
        CHECK(std::abs(away.x - 10 * quadrants[rotation].x) <= 2);
        CHECK(std::abs(away.y - 10 * quadrants[rotation].y) <= 2);

        page.device.drawArc(50, 30, 0, 20, 0, kTwoPi);
        CHECK(page.canvas.boundsOf(kBlack).Size() == CSize(40, 40));
    }
}

TEST_CASE("an arc shorter than a pixel is a dot, not a circle") {
    Page page(60, 60);
    // The arc is 0.001 * 20 = 0.02 pixels long, so both ends fall on one pixel, and GDI's Arc
    // draws a whole ellipse when start and end coincide.
    page.device.drawArc(30, 30, 0, 20, 1.0, 1.001);
    CHECK(page.canvas.count(kBlack) == 1);
    // With the angles exchanged the arc runs nearly all the way round, so here the full circle is
    // right.
    page.device.drawArc(30, 30, 0, 20, 1.001, 1.0);
    CHECK(page.canvas.boundsOf(kBlack).Size() == CSize(40, 40));
}

TEST_CASE("an arc of an enormous radius crosses the page where it should") {
    Page page(6, 3);
    // The centre lies 5e7 below, which puts the top of the circle at y = 2.5. Across the page it
    // sinks by about 1e-7, so it must appear as a straight row at y = 2. The angles 1 to 2 enclose
    // the top at 1.57.
    page.device.drawArc(3, 2.5 - 5e7, 0, 5e7, 1, 2);
    CHECK(page.canvas.picture() == "....../######/......");
}

TEST_CASE("polygons are filled, with holes, unless fills are disabled or the range is empty") {
    const ExportVertex vertices[] = {{0, 1}, {6, 1}, {6, 7}, {0, 7}, {1, 2}, {5, 2}, {5, 6}, {1, 6}};
    // The bad counts add up to a harmless 4, so each count has to be checked by itself, not just
    // the sum.
    const int32_t counts[] = {4, 4}, badCounts[] = {8, -4};
    Page page(7, 7);
    // First and last vertex are both included, so a last index below the first means nothing to
    // draw. The extreme pair on the next line would overflow in last - first.
    page.device.drawPolygon(3, 2, vertices);
    page.device.drawPolygon(INT_MAX, INT_MIN, vertices);
    page.device.drawPolyPolygon(vertices, badCounts, 2);
    page.device.fillsDisabled = true;
    page.device.drawPolygon(0, 3, vertices);
    page.device.drawPolyPolygon(vertices, counts, 2);
    CHECK(page.canvas.count(kBlack) == 0);
    // Lines and arcs are not fills.
    page.device.moveTo(0, 1, 0);
    page.device.lineTo(7, 1, 0);
    CHECK(page.canvas.count(kBlack) == 7);
    page.device.drawArc(3, 4, 0, 2, 0, kPi);
    CHECK(page.canvas.count(kBlack) > 7);

    page.device.fillsDisabled = false;
    page.flood(kWhite);
    page.device.setColor(kBlack, 7);
    page.device.drawPolyPolygon(vertices, counts, 2);
    // The inner square is a hole, bounded by the outline in columns 1 and 5, which leaves white in
    // columns 2 to 4.
    CHECK(page.canvas.boundsOf(kWhite) == CRect(2, 2, 5, 5));
    page.device.setColor(kRed, 1);
    page.device.drawPolygon(4, 7, vertices);
    CHECK(page.canvas.boundsOf(kRed) == CRect(1, 1, 6, 6));
    // Drawn alone, the same square is solid, its outline included: 5 by 5 pixels.
    CHECK(page.canvas.count(kRed) == 25);
}

TEST_CASE("a clip turns with the page") {
    // Page y from 5 to 25 is canvas rows 25 to 45, as y points up. The other boxes follow from the
    // same corners turned: after one turn x becomes 50 - y, from 25 to 45.
    const CRect expected[] = {{10, 25, 40, 45}, {25, 60, 45, 90}, {60, 5, 90, 25}, {5, 10, 25, 40}};
    for (int rotation = 0; rotation < 4; ++rotation) {
        Page page(100, 50, rotation);
        page.clipTo(10, 5, 40, 25);
        page.flood(kRed);
        CHECK(page.canvas.boundsOf(kRed) == expected[rotation]);
    }
}

TEST_CASE("clips nest and unwind in order, an ignored one included") {
    Page page(6, 1);
    const ExportVertex two[2];
    page.clipTo(1, 0, 5, 1);
    page.clipTo(3, 0, 9, 1);
    // Two vertices enclose no area, so this clip changes nothing but still takes its place in the
    // stack. The first endClip removes this one, and the red flood still sees columns 3 and 4,
    // where the other two overlap.
    page.device.setClipPolygon(2, two);
    page.device.endClip();
    page.flood(kRed);
    CHECK(page.canvas.picture() == "...RR.");
    page.device.endClip();
    page.flood(kGreen);
    CHECK(page.canvas.picture() == ".GGGG.");
    page.device.endClip();
    // One endClip more than there were clips, which must do no harm.
    page.device.endClip();

    // The colour that was set inside the clip is still in force.
    page.device.moveTo(0, 1, 0);
    page.device.lineTo(6, 1, 0);
    CHECK(page.canvas.picture() == "GGGGGG");
}

TEST_CASE("a page leaves the context as it found it, and leaks nothing") {
    CHECK(leakedGdiObjects([] {
              Page page(6, 6);
              page.clipTo(1, 1, 5, 5);
              page.device.setColor(kRed, 1);
              page.clipTo(2, 2, 4, 4);
              page.device.setLineWidth(3);
              page.drawImage(0, 0, 2, 2, bitmapOf("R", 8), {1, 1});
              page.device.endClip();
              // One clip is still open here, and endDraw has to undo it along with the pen and
              // brush. The destructor of Page then ends the drawing a second time.
              page.device.endDraw();
              CHECK(GetCurrentObject(page.canvas, OBJ_PEN) == GetStockObject(BLACK_PEN));
              CHECK(GetCurrentObject(page.canvas, OBJ_BRUSH) == GetStockObject(WHITE_BRUSH));
              // Point (0, 1) lies outside both clips, so it is visible just if none of them
              // remains.
              CHECK(PtVisible(page.canvas, 0, 1));
          }) == 0);
}

TEST_CASE("a device that goes away in the middle of a page, as when a render throws, leaks nothing") {
    // The canvas lives outside the measured function, so its context is still there to be examined
    // after the device is gone.
    const PixelCanvas canvas(4, 4);
    CHECK(leakedGdiObjects([&] {
              // There is no endDraw, so the device's destructor has to put the old pen and brush
              // back before it frees its own.
              CPrintDevice device;
              device.setDC(canvas);
              device.beginDraw(0, 0, 0, 4, 4, 0);
              device.setColor(kRed, 1);
              device.setLineWidth(2);
          }) == 0);
    CHECK(GetCurrentObject(canvas, OBJ_PEN) == GetStockObject(BLACK_PEN));
    CHECK(GetCurrentObject(canvas, OBJ_BRUSH) == GetStockObject(WHITE_BRUSH));
}

TEST_CASE("an image turns with the page, and the upward mapping is back afterwards") {
    // One picture per rotation. Odd ones have five rows of four, because the canvas is turned too.
    const char* const expected[] = {"...../...../.RGB./.CMY.", "..../..BY/..GM/..RC/....",
                                    ".YMC./.BGR./...../.....", "..../CR../MG../YB../...."};
    for (const WORD bitCount : {8, 24, 32})
        for (int rotation = 0; rotation < 4; ++rotation) {
            CAPTURE(rotation);
            Page page(5, 4, rotation, 9);
            // The shift of 9 gives the mapping an unusual origin, so a device that restored a
            // default instead of the saved mapping would be noticed.
            const WindowMapping before = WindowMapping::of(page.canvas);
            page.drawImage(1, 0, 3, 2, bitmapOf("RGB/CMY", bitCount), {3, 2});
            CHECK(page.canvas.picture() == expected[rotation]);
            CHECK(WindowMapping::of(page.canvas).origin == before.origin);
            CHECK(WindowMapping::of(page.canvas).extent == before.extent);
        }
}

TEST_CASE("an image is stretched, offset, made upright and clipped") {
    // The test body runs again for each subcase, so each one gets a new bitmap.
    const CBitmap image = bitmapOf("RG");
    SUBCASE("stretched on a turned page") {
        Page page(4, 2, 1);
        // The offset applies after the turn: it moves the image one canvas column to the left,
        // from column 1 to column 0, not along the page's own x axis.
        page.device.setOffset(-1, 0);
        page.drawImage(0, 0, 4, 1, image, {2, 1});
        CHECK(page.canvas.picture() == "G./G./R./R.");
    }
    SUBCASE("negative heights") {
        Page page(3, 2);
        // Both heights are negative and the image starts at y = 2, so it reaches down to y = 1 and
        // fills the top canvas row the right way up.
        page.drawImage(1, 2, 2, -1, image, {2, -1});
        CHECK(page.canvas.picture() == ".RG/...");
    }
    SUBCASE("clipped") {
        Page page(4, 2);
        page.clipTo(1, 0, 4, 1);
        page.drawImage(0, 0, 4, 2, image, {2, 1});
        // Stretched to RRGG in two rows, of which the clip leaves the bottom one without its first
        // column.
        CHECK(page.canvas.picture() == "..../.RGG");
    }
    SUBCASE("no bitmap") {
        Page page(2, 1);
        page.drawImage(0, 0, 2, 1, nullptr, {1, 1});
        // A value that is no bitmap handle must be ignored in the same way as null.
        page.drawImage(0, 0, 2, 1, reinterpret_cast<HBITMAP>(0x7777), {1, 1});
        CHECK(page.canvas.picture() == "..");
    }
}

TEST_CASE("a polygon that reaches far beyond the page fills it as a small one of that shape does") {
    const auto filled = [](double reach) {
        const PixelCanvas page(8, 8);
        CPrintDevice device;
        // No upward mapping is set here, so y grows downwards and the half below the diagonal is
        // the lower left one.
        device.setDC(page);
        device.beginDraw(0, 0, 0, 8, 8, 0);
        // The half below the diagonal, a hole in it, and a triangle that misses the page.
        const ExportVertex vertices[] = {{-reach, -reach}, {reach, reach}, {-reach, reach}, {0, 4},
                                         {3, 4},           {3, 7},         {0, 7},          {reach, 0},
                                         {2 * reach, 0},   {reach, 9}};
        const int32_t counts[] = {3, 4, 3};
        device.drawPolyPolygon(vertices, counts, 3);
        device.endDraw();
        return page.picture();
    };
    // The small polygon serves as the reference for the large one. The next check pins its
    // picture, so the two cannot agree by both being blank, and the last row in it shows the hole.
    CHECK(filled(4e7) == filled(20));
    CHECK(filled(20).starts_with("#......./##....../###...../####..../#####.../#..###../"));
}
