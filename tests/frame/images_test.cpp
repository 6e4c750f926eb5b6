/*
 * Holds two of the library's images against colours worked out here, pixel by pixel. Each image is
 * brought into a memory DC, and the lambda given to countPixels mostly picks the pixels that are
 * wrong, so that a count of 0 means a full match.
 */
#include "resources/common_ids.h"
#include "support/test.h"

#include <fx/gdi.h>
#include <tqui/color.h>
#include <tqui/cursors.h>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

/// The pixels of a square, whose top edge is the bitmap's, that `matches(point in the square, colour)`.
int countPixels(HDC dc, int left, int size, auto matches) {
    int count = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            count += matches(CPoint(x, y), GetPixel(dc, left + x, y));
    return count;
}

} // namespace

TEST_CASE("the colour strip has the two bulbs and then the swatch of every colour of the table") {
    const CBitmap strip = CBitmap::Load(IDB_COLOR_STRIP);
    REQUIRE(CBitmap::SizeOf(strip) == CSize(258 * 16, 16));
    const CMemoryDC dc;
    const auto selected = dc.Select(strip);

    const auto isYellow = [](CPoint, COLORREF color) { return color == RGB(255, 255, 0); };
    CHECK(countPixels(dc, 0, 16, isYellow) == 0);
    CHECK(countPixels(dc, 16, 16, isYellow) > 20);

    // PtInRect leaves out the right and bottom edges: `frame` covers 1 to 13 and `inside` 2 to 12.
    // That makes a black line one pixel wide, with white at 0, 14 and 15.
    const CRect frame(1, 1, 14, 14), inside(2, 2, 13, 13);
    for (short index = 0; index < TqUI::kColorCount; ++index) {
        CAPTURE(index);
        // The two bulbs come first, so colour 0 starts at x = 32.
        CHECK(countPixels(dc, (index + 2) * 16, 16, [&](CPoint point, COLORREF color) {
                  return color != (PtInRect(&inside, point)  ? GetColorIndex(index)
                                   : PtInRect(&frame, point) ? kBlack
                                                             : kWhite);
              }) == 0);
    }
}

TEST_CASE("the cross hair inverts one full row and column, and nothing else") {
    const CBitmap bitmap = CBitmap::Compatible(CScreenDC(), {32, 32});
    const CMemoryDC dc;
    const auto selected = dc.Select(bitmap);
    // Red inverts to cyan, which tells an inverted pixel from one painted black or white.
    dc.FillSolidRect({0, 0, 32, 32}, RGB(255, 0, 0));
    REQUIRE(DrawIconEx(dc, 0, 0, TqUI::g_cursor[TqUI::Cursor::kCrossHair], 0, 0, 0, nullptr, DI_NORMAL));
    CHECK(countPixels(dc, 0, 32, [](CPoint point, COLORREF color) {
              return color != (point.x == 15 || point.y == 15 ? RGB(0, 255, 255) : RGB(255, 0, 0));
          }) == 0);
}
