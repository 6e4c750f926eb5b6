#include "benchmark.h"

#include "watermark/page_blend.h"
#include "watermark/watermark_list_dlg.h"

#include <fx/exception.h>
#include <tqui/watermark.h>

#include <psapi.h>

#include <atomic>
#include <string_view>

namespace {

/// A3 at 300 dots per inch.
constexpr CSize kA3{4961, 3508};
/// A4 at 600 dots per inch.
constexpr CSize kA4{4961, 7016};
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr unsigned kTransparency = 50;

const WaterMarkSettings kConfidential{.Text = "CONFIDENTIAL", .Mode = WaterMarkPosition::Tile};

/// Tiled and turned on a reference page of 612 x 792 points.
WaterMarkSettings turned(const CString& text) {
    return {.Text = text, .Mode = WaterMarkPosition::Tile, .PageWidth = 612, .Angle = 30};
}

/// A line as long as the editor takes, whose glyphs end far below a pixel once it is turned.
CString longLine(std::string_view repeated) {
    CString line;
    for (int count = kMaxWaterMarkText / static_cast<int>(repeated.size()); count > 0; --count)
        line += CString(repeated);
    return line;
}

/// A host's page with y upwards, and a handle with one watermark.
struct TiledPage {
    explicit TiledPage(const WaterMarkSettings& settings = kConfidential, CSize size = kA3) : size(size) {
        CWaterMark& mark = *handle.watermarks().addTail();
        static_cast<WaterMarkSettings&>(mark) = settings;
        mark.buildOutline();
        host.resize(size.cx, size.cy, 3);
        host.fillRect(0, 0, size.cx, size.cy, kWhite, 100);
        host.beginFlippedMapping();
    }

    void drawWholeCall() {
        if (drawWaterMarkToDC(&handle, host.getDC(), kWhite, size.cx, size.cy, kTransparency, nullptr,
                              nullptr) != TqUI::kOk)
            throw CException("The watermark was not drawn.");
    }

    void drawByPixel() { CPageBlend(size, render(), host.getDC(), kWhite, kTransparency).runByPixel(); }

    /// What no blend can do without: filling and rendering the page's watermarks once into a 24-bit bitmap,
    /// one BitBlt that reads the host's page and one that writes it.
    void drawBound() {
        if (!hasBoundBitmaps) {
            ink.resize(size.cx, size.cy, 3);
            copy.resize(size.cx, size.cy, 3);
            hasBoundBitmaps = true;
        }
        ink.fillRect(0, 0, size.cx - 1, size.cy - 1, kWhite, 100);
        ink.beginFlippedMapping();
        render()(ink.getDC());
        ink.endFlippedMapping();
        // Pixel for pixel, as the blend copies, not through the page's upward mapping.
        const HDC page = host.getDC();
        const int state = SaveDC(page);
        SetMapMode(page, MM_TEXT);
        SetWindowOrgEx(page, 0, 0, nullptr);
        BitBlt(copy.getDC(), 0, 0, size.cx, size.cy, page, 0, 0, SRCCOPY);
        BitBlt(page, 0, 0, size.cx, size.cy, copy.getDC(), 0, 0, SRCCOPY);
        RestoreDC(page, state);
    }

    CPageBlend::Renderer render() {
        return [this](HDC page) { return handle.renderAll(page, size.cx, size.cy); };
    }

    CSize size;
    CWatermarkListDlg handle;
    CGDIDevice host;
    /// The bound's bitmaps, made on its first call, which is not timed.
    CGDIDevice ink, copy;
    bool hasBoundBitmaps = false;
};

double workingSet() {
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<double>(counters.WorkingSetSize);
}

struct Watch {
    std::atomic<bool> done = false;
    double peak = 0;
};

DWORD WINAPI watchWorkingSet(void* data) {
    for (auto& watch = *static_cast<Watch*>(data); !watch.done; Sleep(1))
        watch.peak = std::max(watch.peak, workingSet());
    return 0;
}

/// The most bytes by which the process grows during the work. A second thread watches, since the system's own
/// peak cannot be reset after the benchmarks before.
double peakGrowth(const std::function<void()>& work) {
    Watch watch;
    const double before = workingSet();
    {
        const HANDLE watcher = CreateThread(nullptr, 0, watchWorkingSet, &watch, 0, nullptr);
        const fx::ScopeExit join([&] {
            watch.done = true;
            WaitForSingleObject(watcher, INFINITE);
            CloseHandle(watcher);
        });
        work();
    }
    return watch.peak - before;
}

const bench::Benchmark kSpeed(
    "watermark: blending a tiled page pixel by pixel / drawWaterMarkToDC", bench::atLeast(4),
    {"filling and rendering it once in 24 bits, one BitBlt from the page and one to it", bench::atMost(1.3)},
    [] {
        TiledPage page;
        page.drawBound();
        const auto [byPixel, whole, bound] = bench::bestTimesInTurns(
            bench::kRounds, [&] { page.drawByPixel(); }, [&] { page.drawWholeCall(); },
            [&] { page.drawBound(); });
        return bench::Result{byPixel / whole, whole / bound};
    });

const bench::Benchmark kMemory("watermark: memory that drawWaterMarkToDC takes / (one page bitmap + 16 MB)",
                               bench::atMost(1), [] {
                                   TiledPage page;
                                   constexpr double kAllowed = 3.0 * kA3.cx * kA3.cy + 16 * 1024 * 1024;
                                   return peakGrowth([&] { page.drawWholeCall(); }) / kAllowed;
                               });

/// drawWaterMarkToDC of a turned line on an A4 page at 600 dots per inch, against that of CONFIDENTIAL.
double turnedLineOverConfidential(std::string_view repeated) {
    TiledPage line(turned(longLine(repeated)), kA4), words(turned(kConfidential.Text), kA4);
    const auto [lineTime, wordsTime] = bench::bestTimesInTurns(
        bench::kRounds, [&] { line.drawWholeCall(); }, [&] { words.drawWholeCall(); });
    return lineTime / wordsTime;
}

const bench::Benchmark kTinyGlyphs("watermark: drawWaterMarkToDC of 32,767 x in a line turned by 30 degrees, "
                                   "tiled on A4 at 600 dpi / of CONFIDENTIAL tiled at the same angle",
                                   bench::atMost(20), [] { return turnedLineOverConfidential("x"); });

const bench::Benchmark
    kTinyYears("watermark: drawWaterMarkToDC of ~yy~ 8,191 times (16,382 digits) in a line "
               "turned by 30 degrees, tiled on A4 at 600 dpi / of CONFIDENTIAL tiled at the "
               "same angle",
               bench::atMost(20), [] { return turnedLineOverConfidential("~yy~"); });

} // namespace
