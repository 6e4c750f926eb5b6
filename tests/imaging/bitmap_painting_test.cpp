/*
 * Paints bitmaps and packed DIBs onto a small canvas and compares the result as letters, one per
 * pixel. Rectangles are left, top, right and bottom, the last two exclusive, and a target of
 * another size stretches the source.
 */
#include "imaging/bitmap_painting.h"
#include "imaging/test_images.h"
#include "support/leaks.h"
#include "support/test.h"

using namespace colors;

TEST_CASE("a part of a bitmap is copied, or stretched to a rectangle of another size") {
    const CBitmap bitmap = bitmapOf("RGB/CMY");
    const PixelCanvas canvas(5, 3);
    CHECK(paintBitmap(canvas, {0, 0, 2, 1}, bitmap, {1, 1, 3, 2}, nullptr, SRCCOPY));
    // The inverse of RG is CM, and each pixel grows to two columns and two rows.
    CHECK(paintBitmap(canvas, {1, 1, 5, 3}, bitmap, {0, 0, 2, 1}, nullptr, NOTSRCCOPY));
    CHECK_FALSE(paintBitmap(canvas, {0, 0, 5, 3}, nullptr, {0, 0, 1, 1}, nullptr, SRCCOPY));
    CHECK(canvas.picture() == "MY.../.CCMM/.CCMM");

    // The third column falls outside the canvas and is cut off.
    drawBitmapAt(canvas, bitmap, 3, 0, false);
    CHECK(canvas.picture() == "MY.RG/.CCCM/.CCMM");
}

TEST_CASE("pixels of the transparent colour leave the target as it is") {
    for (const WORD bitCount : {8, 24}) {
        CAPTURE(bitCount);
        const CBitmap bitmap = bitmapOf("RM#/M.M", bitCount);
        const auto drawn = [&](COLORREF transparent) {
            const PixelCanvas canvas(4, 2, kCyan);
            drawTransparentBitmap(canvas, bitmap, 1, 0, transparent);
            return canvas.picture();
        };
        CHECK(drawn(kMagenta) == "CRC#/CC.C");
        CHECK(drawn(kBlack) == "CRMC/CM.M");
        CHECK(drawn(kGreen) == "CRM#/CM.M");
        // Drawing must not alter the bitmap itself, which is used again for each colour.
        CHECK(pictureOfBitmap(bitmap) == "RM#/M.M");
        CHECK(leakedGdiObjects([&] { drawn(kMagenta); }) == 0);
    }
}

TEST_CASE("a part of a packed DIB is painted, its rows counted from the top") {
    // A negative height puts the top row first. Each row is one pixel in blue, green, red order
    // and a padding byte: red, then blue.
    const Bytes topDown = packed(DibHeader::of({1, -2}, 24), {0, 0, 255, 0, 255, 0, 0, 0});
    const PixelCanvas canvas(6, 1);
    CHECK(paintDib(canvas, {0, 0, 4, 1}, dibOf("RGB/CMY", 8), {1, 0, 3, 1}, nullptr) > 0);
    CHECK(paintDib(canvas, {4, 0, 5, 1}, dibFromBytes(topDown), {0, 0, 1, 1}, nullptr) > 0);
    CHECK(paintDib(canvas, {5, 0, 6, 1}, dibFromBytes(topDown), {0, 1, 1, 2}, nullptr) > 0);
    CHECK(paintDib(canvas, {0, 0, 6, 1}, nullptr, {0, 0, 1, 1}, nullptr) == 0);
    CHECK(canvas.picture() == "GGBBRB");
}
