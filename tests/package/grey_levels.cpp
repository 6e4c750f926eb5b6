// Renders a square of each drawing colour in grey levels twice: in the library's preview, and through the
// sample host's own device as the host prints. Both must give the same levels, since a host built as the
// package tells rounds as the library does. Usage: grey_levels
#include "host/document.h"
#include "host/gdi_device.h"
#include "support/dialog_driver.h"
#include "support/pixel_canvas.h"
#include "support/scratch_registry.h"
#include "support/temp_folder.h"

#include <tqui/library.h>
#include <tqui/print_job.h>

#include <cstdio>
#include <exception>
#include <set>
#include <stdexcept>
#include <string>

namespace {

constexpr int kCellsPerRow = 16;
constexpr int kCellStep = 15;
constexpr int kCellSize = 10;
constexpr DrawingArea kArea{{-5, -5}, {240, 240}, 245, 245};
constexpr COLORREF kPreviewBackground = RGB(0xC0, 0xC0, 0xC0);

/// A filled square of each of the colours 1 to 255, in rows of 16.
std::string squaresOfEveryColor() {
    const auto corner = [](int code, int x, int y) {
        return CString::Format("%d\n%d\n%d\n%d\n", code, x, code + 10, y);
    };
    CString dxf = "0\nSECTION\n2\nENTITIES\n";
    for (int color = 1; color <= 255; ++color) {
        const int x = (color - 1) % kCellsPerRow * kCellStep;
        const int y = (color - 1) / kCellsPerRow * kCellStep;
        // A solid's third and fourth corners are those of the far side, in the order of the first two.
        dxf += CString::Format("0\nSOLID\n8\n0\n62\n%d\n", color) + corner(10, x, y) +
               corner(11, x + kCellSize, y) + corner(12, x, y + kCellSize) +
               corner(13, x + kCellSize, y + kCellSize);
    }
    return (dxf + "0\nENDSEC\n0\nEOF\n").GetString();
}

/// The levels of the greys that a picture shows, without its paper and the preview's background.
std::set<int> greyLevels(const std::vector<COLORREF>& pixels) {
    std::set<int> levels;
    for (const COLORREF pixel : pixels) {
        if (pixel == RGB(255, 255, 255) || pixel == kPreviewBackground)
            continue;
        const bool grey = GetRValue(pixel) == GetGValue(pixel) && GetGValue(pixel) == GetBValue(pixel);
        levels.insert(grey ? GetRValue(pixel) : -1);
    }
    return levels;
}

std::set<int> previewedLevels(CDrawing& drawing) {
    enum { kPlotStyleButton = 1438, kColorMode = 1023, kPreview = 1120 };
    PrintJobParams job;
    job.drawing = &drawing;
    job.displayArea = kArea;
    if (initPrintManager(&job) != TqUI::kOk)
        throw std::runtime_error("initPrintManager failed");
    const fx::ScopeExit release(releasePrintManager);
    std::set<int> levels;
    runDialog(showPrintManager, [&](Dialog& d) {
        d.click(kPlotStyleButton, [](Dialog& style) {
            style.select(kColorMode, kGreyLevels);
            style.click(IDOK);
        });
        d.click(kPreview, [&](Dialog& preview) {
            levels = greyLevels(PixelCanvas(preview.handle()).pixels());
            preview.press(VK_ESCAPE);
        });
        d.click(IDCANCEL);
    });
    return levels;
}

std::set<int> printedLevels(CDrawing& drawing) {
    const int size = static_cast<int>(2 * kArea.width);
    PixelCanvas page(size, size);
    GdiDevice device(page, {size / 2.0, size / 2.0, 0, 1});
    device.setColorMode(kGreyLevels);
    renderArea(drawing, kArea, device, size, size);
    return greyLevels(page.pixels());
}

std::string listed(const std::set<int>& levels, const std::set<int>& without) {
    std::string text;
    for (const int level : levels)
        if (!without.contains(level))
            text += " " + std::to_string(level);
    return text.empty() ? " none" : text;
}

} // namespace

int main() try {
    const ScratchRegistry registry;
    initTqUI("Software\\korvane\\PackageCheck\\", "", 0);
    const TempFolder folder;
    Document document;
    if (!document.open(folder.write("colours.dxf", squaresOfEveryColor())))
        throw std::runtime_error("the drawing does not open");

    const std::set<int> previewed = previewedLevels(document.drawing());
    const std::set<int> printed = printedLevels(document.drawing());
    if (previewed.size() < 100 || printed != previewed) {
        std::printf("The host's grey levels differ from the preview's.\nOnly previewed:%s\nOnly printed:%s\n",
                    listed(previewed, printed).c_str(), listed(printed, previewed).c_str());
        return 1;
    }
    std::printf("The host prints the preview's %u grey levels.\n", static_cast<unsigned>(previewed.size()));
    return 0;
} catch (const std::exception& error) {
    std::printf("grey_levels: %s\n", error.what());
    return 2;
}
