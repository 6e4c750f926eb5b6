/*
 * Paints on a small device and checks single pixels or a picture with one letter per pixel and a
 * slash between rows. Painting keeps to the order that the tests rely on: size the device, fill
 * it, begin painting on it, then begin the painter. Drawing coordinates run down from the top,
 * whereas blendRect counts its rows from the bottom. The last test looks at what remains selected
 * or allocated afterwards.
 */
#include "host/gdi_painter.h"
#include "support/leaks.h"
#include "support/pixel_canvas.h"
#include "support/test.h"
#include "util/angles.h"

using namespace colors;

namespace {

/// A device of one colour, with a painter that has begun.
struct Painting {
    Painting(int width, int height, COLORREF background = kBlack, CGDIPainter::HighlightStyle style = {})
        : painter(device, style), pixels(width, height) {
        REQUIRE(device.resize(width, height, 3));
        // Rows count upwards, so the top is INT_MAX. The rectangle is clipped to the device, and
        // 100 covers it fully.
        device.blendRect(INT_MIN, INT_MAX, INT_MAX, INT_MIN, background, 100);
        device.beginPaint(VemoGDIDevice::kPlainMode);
        painter.begin();
    }
    const PixelCanvas& shown() {
        // Refreshes one canvas, so a reference from an earlier call shows the new picture too.
        device.blitTo(pixels, 0, 0);
        return pixels;
    }

    // Declared before painter, which is built on it and has to be destroyed first.
    VemoGDIDevice device;
    CGDIPainter painter;
    PixelCanvas pixels;
};

} // namespace

TEST_CASE("the painter draws lines and outlines, and takes them back in XOR mode") {
    Painting p(5, 3);
    p.painter.setColor(kRed);
    p.painter.drawRect(0, 0, 3, 2);
    // Right and bottom edges are included: columns 0 to 3, rows 0 to 2.
    CHECK(p.shown().picture() == "RRRR#/R##R#/RRRR#");
    p.painter.setXorMode();
    p.painter.drawLine({0, 0}, {5, 0});
    p.painter.restoreRop();
    p.painter.moveTo(0, 1);
    p.painter.lineTo(2, 1);
    // Red over red gives black and red over black gives red, so the first row turns into ####R.
    // The second line leaves out its end point, x = 2.
    CHECK(p.shown().picture() == "####R/RR#R#/RRRR#");
}

TEST_CASE("the painter's pen is dashed or wide, and each change sets the text colour") {
    Painting p(100, 20);
    p.painter.setColor(kRed);
    p.painter.setTextColor(kBlue);
    p.painter.setDashed(true);
    // Changing the pen brings the text colour back from blue to the drawing colour.
    CHECK(GetTextColor(p.device.dc()) == kRed);
    p.painter.drawLine({0, 0}, {100, 0});
    CHECK(p.shown().count(kRed) > 50);
    CHECK(p.shown().count(kRed) < 90);

    p.painter.setDashed(false);
    p.painter.setPenWidth(5);
    p.painter.setColor(kGreen);
    p.painter.drawLine({-10, 10}, {110, 10});
    // 5 rows of 100 columns; the line's ends lie outside, so their shape does not matter.
    CHECK(p.shown().count(kGreen) == 500);
}

TEST_CASE("the painter draws circles and arcs") {
    Painting p(30, 30);
    p.painter.setColor(kRed);
    p.painter.drawCircle({15, 15}, 10);
    p.painter.setColor(kGreen);
    p.painter.drawArc({15, 15}, 10, 0, kHalfPi);
    // From 15 - 10 = 5 to 15 + 10 = 25; the right and bottom of a CRect are exclusive.
    CHECK(p.shown().boundsOfAllBut(kBlack) == CRect(5, 5, 26, 26));
    // The arc goes from the right to the top, so the other quarters stay red.
    CHECK(p.shown().at(22, 8) == kGreen);
    CHECK(p.shown().at(8, 8) == kRed);
    CHECK(p.shown().at(22, 22) == kRed);
}

TEST_CASE("the painter's fills merge with what is there") {
    Painting p(7, 3, kRed);
    const POINT square[] = {{3, -1}, {6, -1}, {6, 3}, {3, 3}};
    p.painter.fillRect(0, 0, 3, 3, kGreen);
    p.painter.fillPolygon(square, 4, kBlue);
    p.painter.drawTransparent(bitmapOf("C."), 0, 0, kWhite);
    // Red merged with green is yellow, but only at the inner pixel; the rectangle's border stays
    // red. C comes from the bitmap, whose white pixel is left out.
    CHECK(p.shown().picture({0, 0, 3, 3}) == "CRR/RYR/RRR");
    CHECK(p.shown().at(4, 1) == kMagenta);
    CHECK(GetROP2(p.device.dc()) == R2_COPYPEN);
}

TEST_CASE("a highlight's colour goes by the style and the dashes") {
    using enum CGDIPainter::HighlightStyle;
    const struct {
        CGDIPainter::HighlightStyle style;
        bool dashed;
        COLORREF background, result;
    } cases[] = {{brighten, false, kRed, RGB(255, 24, 132)},
                 {brighten, true, kBlack, RGB(32, 110, 24)},
                 {darken, false, kWhite, RGB(155, 195, 255)},
                 {darken, true, kWhite, RGB(145, 255, 145)}};
    for (const auto& c : cases) {
        Painting p(30, 10, c.background, c.style);
        const POINT triangle[] = {{10, 0}, {20, 0}, {15, 10}};
        p.painter.setDashed(c.dashed);
        p.painter.highlightRect(0, 0, 10, 10);
        p.painter.highlightPolygon(triangle, 3);
        p.painter.highlightCircle({25, 5}, 4);
        // One x inside each shape: rectangle, triangle and circle have to agree in colour.
        for (const int x : {5, 15, 25})
            CHECK(p.shown().at(x, 5) == c.result);
    }
}

TEST_CASE("the canvas device blends rows counted from the bottom") {
    Painting p(3, 3);
    // Clipped to columns 1 and 2 and the two lowest rows. The next two calls change nothing: one
    // has its top below its bottom, the other an opacity of 0.
    p.painter.blendRect(1, 1, 9, -5, kRed, 100);
    p.painter.blendRect(0, 0, 2, 2, kGreen, 100);
    p.painter.blendRect(0, 2, 2, 0, kGreen, 0);
    CHECK(p.shown().picture() == "###/#RR/#RR");
    p.painter.blendRect(1, 0, 1, 0, kBlue, 50);
    // Row 0 from the bottom is y = 2, and half of 255 is cut to 127.
    CHECK(p.shown().at(1, 2) == RGB(127, 0, 127));
}

TEST_CASE("the canvas device makes its pattern of two colours") {
    VemoGDIDevice device;
    device.beginPaint(VemoGDIDevice::kWhiteForBlackMode);
    device.setDrawingColor(kBlue);
    device.beginPattern();
    CHECK(PixelCanvas(device.pattern()).picture() == "B.B./.BBB/B.B./BB.B");
    CHECK(GetBkMode(device.dc()) == TRANSPARENT);
    device.endPattern();
    // Left at TRANSPARENT, later text and dashed lines would no longer fill their gaps.
    CHECK(GetBkMode(device.dc()) == OPAQUE);
}

TEST_CASE("the painter puts the context back, and leaks nothing even when it is not ended") {
    CHECK(leakedGdiObjects([] {
              Painting p(2, 2);
              // Painting has begun already; a second begin must not lose the objects that end puts
              // back.
              p.painter.begin();
              p.painter.setColor(kRed);
              p.painter.setXorMode();
              p.painter.setFont("Arial", 40, true);
              CSize extent;
              p.painter.textExtent("one\ntwo", extent);
              CHECK(extent.cy > 70);
              p.painter.end();
              p.device.endPaint();
              CHECK(GetCurrentObject(p.device.dc(), OBJ_PEN) == GetStockObject(BLACK_PEN));
              CHECK(GetCurrentObject(p.device.dc(), OBJ_FONT) == GetStockObject(SYSTEM_FONT));
              CHECK(GetROP2(p.device.dc()) == R2_COPYPEN);

              p.device.beginPaint(VemoGDIDevice::kPlainMode);
              p.device.resize(3, 3, 3);
              // Resized in mid-paint and never ended, so the destructors have to release
              // everything.
              p.painter.begin();
          }) == 0);
}
