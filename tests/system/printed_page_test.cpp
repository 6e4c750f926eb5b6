#include "host/printer.h"
#include "support/dialog_driver.h"
#include "support/temp_folder.h"
#include "support/test.h"

#include <cstdio>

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

} // namespace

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
