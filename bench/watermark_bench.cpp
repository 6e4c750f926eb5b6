#include "benchmark.h"

#include "watermark/page_blend.h"
#include "watermark/watermark_list_dlg.h"

#include <fx/exception.h>
#include <tqui/watermark.h>

#include <psapi.h>

#include <atomic>

namespace {

/// A3 at 300 dots per inch.
constexpr int kWidth = 4961;
constexpr int kHeight = 3508;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr unsigned kTransparency = 50;

/// A host's page with y upwards, and a handle with one tiled watermark.
struct TiledPage {
    TiledPage() {
        CWaterMark& mark = *handle.watermarks().addTail();
        mark.Text = "CONFIDENTIAL";
        mark.Mode = WaterMarkPosition::Tile;
        mark.buildOutline();
        host.resize(kWidth, kHeight, 3);
        host.fillRect(0, 0, kWidth, kHeight, kWhite, 100);
        host.beginFlippedMapping();
        ink.resize(kWidth, kHeight, 3);
        copy.resize(kWidth, kHeight, 3);
    }

    void drawWholeCall() {
        if (drawWaterMarkToDC(&handle, host.getDC(), kWhite, kWidth, kHeight, kTransparency, nullptr,
                              nullptr) != TqUI::kOk)
            throw CException("The watermark was not drawn.");
    }

    void drawByPixel() {
        CPageBlend({kWidth, kHeight}, render(), host.getDC(), kWhite, kTransparency).runByPixel();
    }

    /// What no blend can do without: filling and rendering the page's watermarks once into a 24-bit bitmap,
    /// one BitBlt that reads the host's page and one that writes it.
    void drawBound() {
        ink.fillRect(0, 0, kWidth - 1, kHeight - 1, kWhite, 100);
        ink.beginFlippedMapping();
        render()(ink.getDC());
        ink.endFlippedMapping();
        // Pixel for pixel, as the blend copies, not through the page's upward mapping.
        const HDC page = host.getDC();
        const int state = SaveDC(page);
        SetMapMode(page, MM_TEXT);
        SetWindowOrgEx(page, 0, 0, nullptr);
        BitBlt(copy.getDC(), 0, 0, kWidth, kHeight, page, 0, 0, SRCCOPY);
        BitBlt(page, 0, 0, kWidth, kHeight, copy.getDC(), 0, 0, SRCCOPY);
        RestoreDC(page, state);
    }

    CPageBlend::Renderer render() {
        return [this](HDC page) { return handle.renderAll(page, kWidth, kHeight); };
    }

    CWatermarkListDlg handle;
    CGDIDevice host;
    /// The bound's bitmaps, made before it is timed.
    CGDIDevice ink, copy;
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
        const auto [byPixel, whole, bound] = bench::bestTimesInTurns(
            bench::kRounds, [&] { page.drawByPixel(); }, [&] { page.drawWholeCall(); },
            [&] { page.drawBound(); });
        return bench::Result{byPixel / whole, whole / bound};
    });

const bench::Benchmark kMemory("watermark: memory that drawWaterMarkToDC takes / (one page bitmap + 16 MB)",
                               bench::atMost(1), [] {
                                   TiledPage page;
                                   constexpr double kAllowed = 3.0 * kWidth * kHeight + 16 * 1024 * 1024;
                                   return peakGrowth([&] { page.drawWholeCall(); }) / kAllowed;
                               });

} // namespace
