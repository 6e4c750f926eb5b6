/*
 * Draws on an in-memory surface through CGDIDevice and reads the result back, either as text
 * through a canvas or as single colours. A device starts without a surface, so drawing has no
 * effect until a resize succeeds, and a successful resize starts again from black. The remaining
 * cases cover clipped and blended fills, the flipped mapping, fonts, and the release of GDI
 * objects.
 */
#include "imaging/gdi_device.h"
#include "support/leaks.h"
#include "support/pixel_canvas.h"
#include "support/test.h"

using namespace colors;

namespace {

std::string pictureOf(const CGDIDevice& device) {
    const PixelCanvas canvas(device.surface().size().cx, device.surface().size().cy);
    return device.blitTo(canvas, 0, 0) ? canvas.picture() : "nothing";
}

COLORREF colorAt(const CGDIDevice& device, int x, int y) {
    // The channels are preset because getPixel leaves them untouched outside the surface. RGB(1,
    // 2, 3) therefore means that no pixel was read.
    BYTE red = 1, green = 2, blue = 3;
    device.getPixel(x, y, red, green, blue);
    return RGB(red, green, blue);
}

} // namespace

TEST_CASE("a resize that is refused or fails keeps the surface") {
    CGDIDevice device;
    CHECK_FALSE(device.resize(INT_MAX, INT_MAX, 3));
    device.fillRect(0, 0, 9, 9, kRed, 100);
    CHECK(device.getDC() == nullptr);
    CHECK(colorAt(device, 0, 0) == RGB(1, 2, 3));

    REQUIRE(device.resize(3, 2, 3));
    device.fillRect(0, 0, 9, 9, kRed, 100);
    // The size already in use is refused as well, as are a width of 1 and a negative height. The
    // last size would need 30,000,000,000 bytes, more than 32 bits can count.
    for (const CSize size : {CSize(3, 2), {1, 100}, {100, -5}, {100000, 100000}})
        CHECK_FALSE(device.resize(size.cx, size.cy, 3));
    CHECK(pictureOf(device) == "RRR/RRR");
    CHECK(device.resize(2, 2, 3));
    CHECK(pictureOf(device) == "##/##");
}

TEST_CASE("a fill is clipped, and its border runs along what is left") {
    // The right and bottom edges belong to the fill: {1, 0, 2, 1} covers columns 1 to 2 and rows 0
    // to 1. Clipping comes before the border, so the huge rectangle gets its border along the
    // surface's own edges. Reversed edges, a left edge beyond the surface and a right edge of 0
    // draw nothing.
    const struct {
        CRect rect;
        bool border;
        const char* picture;
    } cases[] = {
        {{1, 0, 2, 1}, false, "#RR##/#RR##/#####"},
        {{1, 0, 3, 2}, true, "#BBB#/#BRB#/#BBB#"},
        {{1, 1, 1, 1}, true, "#####/#B###/#####"},
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, true, "BBBBB/BRRRB/BBBBB"},
        {{-3, 0, 0, 2}, false, "#####/#####/#####"},
        {{3, 2, 2, 1}, true, "#####/#####/#####"},
        {{INT_MAX, 0, INT_MAX, 2}, true, "#####/#####/#####"},
    };
    for (const int bytesPerPixel : {3, 4})
        for (const auto& c : cases) {
            CGDIDevice device;
            REQUIRE(device.resize(5, 3, bytesPerPixel));
            device.fillRect(c.rect.left, c.rect.top, c.rect.right, c.rect.bottom, kRed, 100, c.border, kBlue);
            CHECK(pictureOf(device) == c.picture);
        }
}

TEST_CASE("a fill blends each pixel once, in 32nds") {
    // Below 100 the expected weights agree with percent * 255 / 100 / 8, cut at each division: 50
    // gives 127, then 15. From 100 on the weight is the full 32.
    for (const auto& [percent, weight] :
         {std::pair{0u, 0u}, {25, 7}, {50, 15}, {75, 23}, {99, 31}, {100, 32}, {900, 32}})
        CHECK(blendWeight(percent) == weight);

    CGDIDevice device;
    REQUIRE(device.resize(4, 3, 3));
    device.fillRect(0, 0, 3, 2, kGreen, 100);
    device.fillRect(0, 0, 2, 2, kRed, 50, true, kBlue);
    device.fillRect(3, 0, 3, 2, kRed, 50, true, kBlue);
    // Red at 15/32 over green at 17/32: 255 * 15 / 32 = 119 and 255 * 17 / 32 = 135.
    CHECK(colorAt(device, 1, 1) == RGB(119, 135, 0));
    // Corners belong to two border lines, and in the one-column fill at x = 3 the left and right
    // borders coincide. A second blend would push blue above 119.
    for (const CPoint edge : {CPoint(0, 0), {0, 1}, {2, 2}, {3, 1}})
        CHECK(colorAt(device, edge.x, edge.y) == RGB(0, 135, 119));
    for (const CPoint outside : {CPoint(-1, 0), {4, 0}, {0, -1}, {0, 3}})
        CHECK(colorAt(device, outside.x, outside.y) == RGB(1, 2, 3));
}

TEST_CASE("in the flipped mapping y = 1 is the bottom row") {
    CGDIDevice device;
    REQUIRE(device.resize(2, 3, 3));
    device.beginFlippedMapping();
    // Row y maps to surface row height - y, so y = 1 on three rows is row 2.
    SetPixel(device.getDC(), 0, 1, kRed);
    device.endFlippedMapping();
    SetPixel(device.getDC(), 1, 0, kBlue);
    CHECK(pictureOf(device) == "#B/##/R#");
    CHECK(GetMapMode(device.getDC()) == MM_TEXT);
}

TEST_CASE("the device measures and draws text in its font") {
    CGDIDevice device;
    device.ensureDefaultFont();
    // No resize has happened yet, so asking for the font must itself provide a device context.
    CHECK(CString(CFont::Describe(GetCurrentObject(device.getDC(), OBJ_FONT)).lfFaceName) == "Tahoma");
    device.restoreFont();
    CHECK(GetCurrentObject(device.getDC(), OBJ_FONT) == GetStockObject(SYSTEM_FONT));

    REQUIRE(device.resize(80, 60, 3));
    // The last column and row are named because fills include them.
    device.fillRect(0, 0, 79, 59, kWhite, 100);
    device.setFont("Arial", 40);
    CSize size(-1, -1);
    // A null text leaves the caller's size as it was.
    device.measureText(nullptr, size);
    CHECK(size == CSize(-1, -1));
    device.measureText("H", size);
    CHECK(size.cy == doctest::Approx(40).epsilon(0.1));

    CRect rect(10, 10, 80, 60);
    device.setTextColor(kRed);
    device.drawText("H", &rect, DT_LEFT);
    const PixelCanvas canvas(80, 60);
    device.blitTo(canvas, 0, 0);
    const CRect ink = canvas.boundsOf(kRed);
    CHECK(ink.Height() > 20);
    CHECK(ink.left >= 10);
    CHECK(ink.right <= 10 + size.cx);
}

TEST_CASE("a device leaks nothing, whichever font is selected") {
    CHECK(leakedGdiObjects([] {
              CGDIDevice device;
              device.ensureDefaultFont();
              device.setFont("Arial", 10);
              // The surface is replaced while a font of the device's own is selected, then the
              // font is restored and set once more.
              device.resize(5, 5, 3);
              device.restoreFont();
              device.setFont("Arial", 20);
          }) == 0);
}
