/*
 * Tests the functions a host calls with a watermark handle: making one from the registry or a
 * file, and drawing it through an export device or onto a device context. Most tests store a list
 * in the registry, read it back into a handle, draw, and then look at the return code together
 * with the calls, vertices or pixels that came out. The drawing and layout names outlast a call
 * and are shared by the handles, so the order of the drawings within a test matters. Failure is
 * tested as much for what it leaves undrawn as for its code.
 */
#include "fixtures.h"

#include "support/import_stand_in.h"
#include "support/leaks.h"
#include "support/pixel_canvas.h"
#include "support/temp_folder.h"
#include "watermark/watermark_list_dlg.h"

#include <tqui/watermark.h>

using TqUI::kFailed;
using TqUI::kOk;

namespace {

using Handle = std::unique_ptr<CWatermarkListDlg, decltype(&releaseWaterMarkSetting)>;

// Replaces the stored list and reads it into a new handle without showing the manager. A handle
// keeps its own watermarks, so an earlier one stays usable after the next call has overwritten the
// registry.
Handle handleOf(std::initializer_list<WaterMarkSettings> settings) {
    writeWaterMarksToRegistry(listOf(settings));
    return {createWaterMarkSetting(false), releaseWaterMarkSetting};
}

/// What the first watermark says after a drawing with these names.
CString textDrawn(const Handle& handle, const char* path, const char* layout) {
    NotingDevice device;
    CHECK(drawWaterMark(handle.get(), &device, 1224, 792, path, layout) == kOk);
    return handle->watermarks().getAt(0)->outlineText();
}

// The canvas size is passed as the page size, so a page unit of the drawing call is one pixel
// here.
int drawOnto(const PixelCanvas& canvas, const Handle& handle, const char* path = nullptr) {
    return drawWaterMarkToDC(handle.get(), canvas, colors::kWhite, canvas.size().cx, canvas.size().cy, 50,
                             path, nullptr);
}

/// A host's device that counts the vertices it receives, and notes the box around them.
class TallyingDevice : public CDwgExport {
public:
    explicit TallyingDevice(bool fills) : m_fills(fills) {}

    // A count and a box are enough for the checks and, unlike stored shapes, don't grow with the
    // length of the text.
    size_t vertices = 0;
    Point2D low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};

    bool canFill() override { return m_fills; }
    void moveTo(double x, double y, double) override { add({x, y}); }
    void lineTo(double x, double y, double) override { add({x, y}); }
    void drawPolygon(int32_t first, int32_t last, const ExportVertex* vertices) override {
        for (int32_t i = first; i <= last; ++i)
            add({vertices[i].x, vertices[i].y});
    }
    void drawPolyPolygon(const ExportVertex* vertices, const int32_t* counts, uint32_t polygons) override {
        // std::exchange hands the span the old pointer and moves `vertices` on to the next
        // polygon: with counts of 3 and 4, the spans cover vertices 0 to 2 and 3 to 6.
        for (const int32_t count : std::span(counts, polygons))
            for (const ExportVertex& vertex : std::span(std::exchange(vertices, vertices + count), count))
                add({vertex.x, vertex.y});
    }
    void reserved4(ReservedArguments<56>) override {}

private:
    void add(Point2D point) {
        ++vertices;
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }

    bool m_fills;
};

/// A context to which, or from which, the system fails to copy pixels.
struct Refusal {
    HDC dc = nullptr;
    bool fromIt = false;
};
// Global, because the function put in place of BitBlt is a plain function and can't carry state of
// its own.
Refusal g_refusal;
// Handed to ImportStandIn together with the replacement; refusingBitBlt forwards through it, so it
// has to be set before a call that isn't refused.
decltype(&BitBlt) g_bitBlt;

BOOL WINAPI refusingBitBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX,
                           int sourceY, DWORD rop) {
    // With fromIt set the context is matched as the source, which refuses copying out of it;
    // otherwise as the target, which refuses copying back. Copies between other contexts go
    // through.
    if ((g_refusal.fromIt ? source : target) == g_refusal.dc)
        return FALSE;
    return g_bitBlt(target, x, y, width, height, source, sourceX, sourceY, rop);
}

CString repeated(const char* text, int times) {
    CString all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

} // namespace

TEST_CASE("each handle rebuilds when the names differ from its own, and only then") {
    const Handle first = handleOf({{.Text = "~filename layout~"}}),
                 second = handleOf({{.Text = "~filename~"}});
    CHECK(textDrawn(first, nullptr, nullptr) == "[filename] [layout]");
    CHECK(textDrawn(first, "a.dwg", "Model") == "a Model");
    CHECK(textDrawn(second, "a.dwg", "Model") == "a");
    // A null name keeps the one in force: the path is still a.dwg, and only the layout changes.
    CHECK(textDrawn(first, nullptr, "Sheet") == "a Sheet");

    // Changes the text without building it. The outline keeps its old text until the next rebuild,
    // so it tells whether one took place.
    first->watermarks().getAt(0)->Text = "rebuilt";
    // The path differs from a.dwg only in case, which doesn't count as a new name, and so there is
    // no rebuild.
    CHECK(textDrawn(first, "A.DWG", nullptr) == "a Sheet");
    CHECK(textDrawn(first, "b.dwg", nullptr) == "rebuilt");
    // This handle was never given b.dwg. It picks up the name passed to the other one, sees that
    // it differs from the "a" it was built with, and rebuilds.
    CHECK(textDrawn(second, nullptr, nullptr) == "b");
}

TEST_CASE("a blank watermark fails the call: a rebuild draws nothing, a drawing the others") {
    const Handle handle = handleOf({{.Text = " "}, {.Text = "I"}});
    NotingDevice device;
    // The new name calls for a rebuild, which fails on the blank text before the device gets a
    // single call.
    CHECK(drawWaterMark(handle.get(), &device, 1224, 792, "a.dwg", nullptr) == kFailed);
    CHECK(device.calls.empty());
    // The same name again needs no rebuild, so the drawing goes ahead: the "I" arrives as one
    // shape, and the blank watermark still turns the result into a failure.
    CHECK(drawWaterMark(handle.get(), &device, 1224, 792, "a.dwg", nullptr) == kFailed);
    CHECK(device.shapes.size() == 1);
}

TEST_CASE("watermarks are blended onto a context in list order, with the page's bottom at y = 0") {
    const auto corner = WaterMarkPosition::LeftBottom;
    const WaterMarkSettings red{.Text = "I",
                                .CharHeight = 40,
                                .Margin = 9,
                                .Color = colors::kRed,
                                .Mode = corner,
                                .SameScale = false};
    // Blue shares red's corner but is half as tall and second in the list, so it lies over the
    // lower part of red.
    WaterMarkSettings blue = red;
    blue.Color = colors::kBlue;
    blue.CharHeight = 20;
    const Handle handle = handleOf({red, blue});

    const PixelCanvas canvas(200, 100);
    REQUIRE(drawOnto(canvas, handle) == kOk);
    // Logical y = 1 is the bottom row of the page, and the outline is drawn on both of its edges.
    CHECK(canvas.boundsOf(colors::kBlue).TopLeft() == CPoint(10, 9));
    // One pixel of leeway for rounding the outline to the pixel grid.
    CHECK(std::abs(canvas.boundsOf(colors::kBlue).Height() - 20) <= 1);
    CHECK(std::abs(canvas.boundsOf(colors::kRed).Height() - 40) <= 1);

    const PixelCanvas dark(200, 100, colors::kBlack);
    REQUIRE(drawOnto(dark, handle) == kOk);
    // The same outline on black gives as many pixels of the darker red as it gave of red on white,
    // so what the context already shows takes part in the blend.
    CHECK(dark.count(RGB(135, 0, 0)) == canvas.count(colors::kRed));
    CHECK(leakedGdiObjects([&] { drawOnto(canvas, handle); }) == 0);
}

TEST_CASE("a drawing that fails, or has no watermarks, leaves the context untouched") {
    const PixelCanvas canvas(200, 100);
    const Handle good = handleOf({{.Text = "I"}});
    // An empty list is no failure: there is just nothing to draw.
    CHECK(drawOnto(canvas, handleOf({})) == kOk);
    // The good watermark comes first, so the white canvas checked below shows that it isn't left
    // behind when a later one fails.
    CHECK(drawOnto(canvas, handleOf({{.Text = "I"}, {.Text = "I", .PageWidth = 0}})) == kFailed);
    CHECK(drawOnto(canvas, handleOf({{.Text = "I"}, {.Text = ""}}), "a.dwg") == kFailed);
    CHECK(drawOnto(canvas, Handle(nullptr, releaseWaterMarkSetting)) == kFailed);
    // Sides that are too small and sides that are too large are both refused, up to the largest
    // unsigned value.
    for (const unsigned side : {0u, 1u, 1'000'000u, UINT_MAX})
        CHECK(drawWaterMarkToDC(good.get(), canvas, 0, side, side, 50, nullptr, nullptr) == kFailed);
    // One count covers all the drawings above: each of the 20,000 pixels is still white.
    CHECK(canvas.count(colors::kWhite) == 200 * 100);

    CHECK(drawWaterMarkToDC(good.get(), nullptr, 0, 200, 100, 50, nullptr, nullptr) == kFailed);
    CHECK(drawWaterMark(good.get(), nullptr, 200, 100, nullptr, nullptr) == kFailed);
    NotingDevice device;
    CHECK(drawWaterMark(nullptr, &device, 200, 100, nullptr, nullptr) == kFailed);
}

TEST_CASE("a blend that cannot copy the context's pixels out or back fails") {
    const Handle handle = handleOf({{.Text = "I"}});
    const PixelCanvas canvas(200, 100);
    // The first pass refuses the copy out of the context, the second the copy back into it.
    for (const bool fromIt : {true, false}) {
        CAPTURE(fromIt);
        g_refusal = {canvas, fromIt};
        // Lasts for one pass of the loop, so the drawing after the loop uses the real BitBlt
        // again.
        const ImportStandIn standIn("gdi32.dll", "BitBlt", refusingBitBlt, g_bitBlt);
        CHECK(drawOnto(canvas, handle) == kFailed);
        CHECK(canvas.count(colors::kWhite) == 200 * 100);
    }
    // The same handle and canvas now succeed, which shows that the failures came from the refused
    // copies alone.
    CHECK(drawOnto(canvas, handle) == kOk);
    CHECK(canvas.count(colors::kWhite) < 200 * 100);
}

// Runs 24 combinations and checks only that each returns kOk. Margins and heights near UINT32_MAX
// would overflow careless 32-bit sums, and tiles one unit high without a margin ask for a great
// many repeats.
TEST_CASE("the extremes of every length are drawn to an end") {
    const PixelCanvas canvas(40, 30);
    for (const uint32_t height : {1u, 100'000u, UINT32_MAX})
        for (const uint32_t margin : {0u, UINT32_MAX})
            for (const auto position : {WaterMarkPosition::Center, WaterMarkPosition::Tile})
                for (const bool fill : {true, false})
                    CHECK(drawOnto(canvas, handleOf({{.Text = "O",
                                                      .CharHeight = height,
                                                      .Margin = margin,
                                                      .Mode = position,
                                                      .PageHeight = 30,
                                                      .Angle = 30,
                                                      .Fill = fill}})) == kOk);
}

TEST_CASE("a handle from a file needs one whole watermark") {
    const TempFolder folder;
    REQUIRE(writeWaterMarksToFile(listOf({{.Name = "a"}, {.Name = "b"}}), folder.path("whole.wmk")));
    const std::string bytes = fileContents(folder.path("whole.wmk"));

    // Without its last byte the file ends inside "b". The whole "a" before it is enough for a
    // handle.
    const Handle handle(
        createWaterMarkSettingFromFile(folder.write("cut.wmk", bytes.substr(0, bytes.size() - 1))),
        releaseWaterMarkSetting);
    REQUIRE(handle);
    CHECK(namesOf(handle->watermarks()) == CStringArray{"a"});
    // The first 82 bytes don't hold even the first watermark, so the result is null, as it is for
    // a null path.
    CHECK_FALSE(createWaterMarkSettingFromFile(folder.write("short.wmk", bytes.substr(0, 82))));
    CHECK_FALSE(createWaterMarkSettingFromFile(nullptr));
}

TEST_CASE("a long turned text, far below a pixel, reaches the device as no more than the page can hold") {
    // A line of glyphs that is turned is scaled down until its diagonal has the character height.
    constexpr uint32_t kWidth = 120, kHeight = 80;
    const WaterMarkSettings tiled{.Text = repeated("x", kMaxWaterMarkText),
                                  .Mode = WaterMarkPosition::Tile,
                                  .PageWidth = 612,
                                  .Angle = 30};
    WaterMarkSettings years = tiled;
    // "~yy~" takes four characters, so a quarter of the limit in repeats fills the text without
    // exceeding it.
    years.Text = repeated("~yy~", kMaxWaterMarkText / 4);
    WaterMarkSettings centred = tiled;
    centred.Mode = WaterMarkPosition::Center;
    for (const WaterMarkSettings& settings : {tiled, years, centred}) {
        const Handle handle = handleOf({settings});
        for (const bool fill : {true, false}) {
            for (const bool fills : {true, false}) {
                CAPTURE(static_cast<int>(settings.Mode));
                CAPTURE(fill);
                CAPTURE(fills);
                // Set on the watermark in the handle, so that one handle serves all four
                // combinations of a filled text and a filling device.
                handle->watermarks().getAt(0)->Fill = fill;
                TallyingDevice device(fills);
                REQUIRE(drawWaterMark(handle.get(), &device, kWidth, kHeight, nullptr, nullptr) == kOk);
                // At most one vertex for each pixel of the page: 120 * 80 = 9600.
                CHECK(device.vertices <= kWidth * kHeight);
                // The text keeps the height of its block: 80 * 72 / 792 = 7.
                if (settings.Mode == WaterMarkPosition::Center) {
                    CHECK(device.high.y - device.low.y == doctest::Approx(7));
                    // Centred over the height of the page: (80 - 7) / 2 = 36.5. The 7 is a whole
                    // number because the division 5760 / 792 drops its fraction.
                    CHECK(device.low.y == doctest::Approx((kHeight - 7) / 2.0));
                }
            }
        }
    }
    const PixelCanvas canvas(kWidth, kHeight);
    REQUIRE(drawOnto(canvas, handleOf({tiled})) == kOk);
    // The product is a constant that fits, so the braces accept it as an int, and the comparison
    // stays between signed numbers.
    CHECK(canvas.count(colors::kWhite) < int{kWidth * kHeight});
}
