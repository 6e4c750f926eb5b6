#include "host/printer.h"
#include "host/settings.h"
#include "support/dialog_driver.h"
#include "support/pixel_canvas.h"
#include "support/temp_folder.h"
#include "support/test.h"

#include <cmath>
#include <cstdio>
#include <set>

namespace {

/// One line, from (0, 0) to (40, 10).
constexpr std::string_view kDrawing =
    "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n40\n21\n10\n0\nENDSEC\n0\nEOF\n";

/// The points that the page's PostScript moves or draws to, in printer pixels.
std::vector<CPoint> pathPoints(const CString& postScript) {
    std::vector<CPoint> points;
    for (const CString& line : postScript.Mid(postScript.Find("%%EndPageSetup")).Split("\r\n")) {
        CPoint point;
        char operation[8] = {};
        if (std::sscanf(line, "%ld %ld %7s", &point.x, &point.y, operation) == 3 &&
            (CString(operation) == "moveto" || CString(operation) == "lineto"))
            points.push_back(point);
    }
    return points;
}

/// The colours that the page's PostScript sets.
std::set<COLORREF> inkOfPrint(const CString& postScript) {
    std::set<COLORREF> colors;
    for (const CString& line : postScript.Split("\r\n")) {
        double red, green, blue;
        char operation[12] = {};
        if (std::sscanf(line, "%lf %lf %lf %11s", &red, &green, &blue, operation) == 4 &&
            CString(operation) == "setrgbcolor") {
            const auto byte = [](double share) { return static_cast<BYTE>(std::lround(255 * share)); };
            colors.insert(RGB(byte(red), byte(green), byte(blue)));
        }
    }
    return colors;
}

/// The colours on the previewed sheet, white and the grey around it left out.
std::set<COLORREF> inkOfPreview(const Dialog& preview) {
    const std::vector<COLORREF> pixels = PixelCanvas(preview.handle()).pixels();
    std::set<COLORREF> colors(pixels.begin(), pixels.end());
    colors.erase(colors::kWhite);
    colors.erase(RGB(0xC0, 0xC0, 0xC0));
    return colors;
}

/// PostScript gives red, green and blue with two decimals each.
bool sameInk(const std::set<COLORREF>& printed, const std::set<COLORREF>& previewed) {
    const auto alike = [](COLORREF a, COLORREF b) {
        return std::abs(GetRValue(a) - GetRValue(b)) <= 2 && std::abs(GetGValue(a) - GetGValue(b)) <= 2 &&
               std::abs(GetBValue(a) - GetBValue(b)) <= 2;
    };
    const auto covers = [&](const std::set<COLORREF>& these, const std::set<COLORREF>& those) {
        return std::ranges::all_of(these, [&](COLORREF color) {
            return std::ranges::any_of(those, [&](COLORREF other) { return alike(color, other); });
        });
    };
    return printed.size() == previewed.size() && covers(printed, previewed) && covers(previewed, printed);
}

} // namespace

namespace doctest {
template <>
struct StringMaker<std::set<COLORREF>> {
    static String convert(const std::set<COLORREF>& colors) {
        String text;
        for (const COLORREF color : colors)
            text += CString::Format("%06lX ", color).GetString();
        return text;
    }
};
} // namespace doctest

TEST_CASE("the sample host prints in the preview's colours, from the first print on a fresh registry") {
    /// Lines in red, green and blue, and a white one across them, which the preview keeps white in every
    /// mode.
    constexpr std::string_view kColoredLines =
        "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n62\n1\n10\n0\n20\n0\n11\n40\n21\n0\n"
        "0\nLINE\n8\n0\n62\n3\n10\n0\n20\n5\n11\n40\n21\n5\n"
        "0\nLINE\n8\n0\n62\n5\n10\n0\n20\n10\n11\n40\n21\n10\n"
        "0\nLINE\n8\n0\n62\n255\n10\n20\n20\n0\n11\n20\n21\n10\n0\nENDSEC\n0\nEOF\n";
    enum { kPreview = 1120, kPlotStyleButton = 1438, kColorMode = 1023 };
    struct Case {
        const char* name;
        /// The colour mode chosen with the print dialog's plot-style button; none on a fresh registry.
        int chosenMode;
        size_t inks;
    };
    constexpr Case kCases[] = {{"nothing chosen", -1, 1}, {"true colours", 0, 3}, {"grey levels", 1, 3}};

    // The print dialog keeps its plot style below the sample host's root, where the host reads it.
    initTqUI(kRegistryRoot, kProgramName, 0);
    const TempFolder folder;
    Document document;
    REQUIRE(document.open(folder.write("lines.dxf", kColoredLines)));
    for (const Case& test : kCases) {
        const CString name = test.name;
        CAPTURE(name);
        PrintJobParams job;
        job.drawing = &document.drawing();
        job.displayArea = {{-5, -5}, {45, 15}, 50, 20};
        REQUIRE(initPrintManager(&job) == TqUI::kOk);
        const fx::ScopeExit release(releasePrintManager);

        std::set<COLORREF> previewed;
        runDialog(showPrintManager, [&](Dialog& d) {
            if (test.chosenMode >= 0) {
                d.click(kPlotStyleButton, [&](Dialog& style) {
                    style.select(kColorMode, test.chosenMode);
                    style.click(IDOK);
                });
            }
            d.click(kPreview, [&](Dialog& preview) {
                previewed = inkOfPreview(preview);
                preview.press(VK_ESCAPE);
            });
            d.click(IDCANCEL);
        });
        CHECK(previewed.size() == test.inks);

        // Print as the user would after looking: with the dialog's Print, nothing touched.
        REQUIRE(runDialog(showPrintManager, [](Dialog& d) { d.click(IDOK); }) == TqUI::kOk);
        REQUIRE(printPage(document, job, folder.path("page.ps")));
        std::set<COLORREF> printed = inkOfPrint(fileContents(folder.path("page.ps")));
        CHECK(printed.erase(colors::kWhite) == 1);
        const doctest::String inks =
            "printed " + doctest::toString(printed) + ", previewed " + doctest::toString(previewed);
        INFO(inks);
        CHECK(sameInk(printed, previewed));
    }
}

TEST_CASE("a drawing goes from the print dialog to the printer's output file") {
    struct Case {
        int rotationChoice;
        CPoint start, end;
    };
    // The area is 50 x 20 with the line in its middle. At 10 units to the inch and 600 dpi, centred on the
    // 4800 x 6600 pixels of the page, the line spans 2400 x 600 pixels round (2400, 3300).
    constexpr Case kCases[] = {{0, {1200, 3600}, {3600, 3000}}, {1, {2700, 4500}, {2100, 2100}}};

    const TempFolder folder;
    Document document;
    REQUIRE(document.open(folder.write("line.dxf", kDrawing)));
    for (const Case& expected : kCases) {
        PrintJobParams job;
        job.drawing = &document.drawing();
        job.displayArea = {{-5, -5}, {45, 15}, 50, 20};
        REQUIRE(initPrintManager(&job) == TqUI::kOk);
        const int result = runDialog(showPrintManager, [&](Dialog& d) {
            d.select(1140, expected.rotationChoice);
            d.check(1150, false);
            d.type(1147, "1");
            d.type(1148, "10");
            d.click(IDOK);
        });
        releasePrintManager();
        REQUIRE(result == TqUI::kOk);

        REQUIRE(printPage(document, job, folder.path("page.ps")));
        const std::vector<CPoint> points = pathPoints(fileContents(folder.path("page.ps")));
        INFO(doctest::toString(points));
        REQUIRE(points.size() == 2);
        for (const CPoint error : {points[0] - expected.start, points[1] - expected.end})
            CHECK(std::abs(error.x) + std::abs(error.y) <= 2);
    }
}
