#include "benchmark.h"

#include "printing/preview_dlg.h"
#include "support/dialog_driver.h"
#include "support/fake_tqio.h"

namespace {

// Many short runs, so that some of them are not interrupted.
constexpr int kSteps = 20;
constexpr int kRuns = 100;

/// Runs `measure` inside the preview of a letter sheet that has been zoomed in so many steps.
template <class Measure>
double inPreview(int zoomSteps, Measure measure) {
    FakeDrawing drawing;
    CPreviewDlg preview({&drawing, {{0, 0}, {10, 5}, 10, 5}, 480, {0, -2099}, 0, {5100, 6600}, {150, 0}});
    double result = 0;
    runDialog([&] { preview.DoModal(); },
              [&](Dialog& d) {
                  for (int i = 0; i < zoomSteps; ++i)
                      preview.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA));
                  result = measure(preview);
                  d.press(VK_ESCAPE);
              });
    return result;
}

void pan(const CWnd& preview) {
    preview.SendMessage(WM_MBUTTONDOWN);
    for (int i = 1; i <= kSteps; ++i)
        preview.SendMessage(WM_MOUSEMOVE, MK_MBUTTON, MAKELPARAM(i % 2, i % 2));
    preview.SendMessage(WM_MBUTTONUP);
}

double rendersPerPanStep(const CWnd& preview) {
    fakeTqIO().calls.clear();
    pan(preview);
    return static_cast<double>(fakeTqIO().callsTo("renderToDevice").size()) / kSteps;
}

double panOverFillAndCopy(const CWnd& preview) {
    const CRect client = preview.GetClientRect();
    const CClientDC window(preview);
    const CBitmap bitmap = CBitmap::Compatible(window, client.Size());
    const CMemoryDC buffer(window);
    const auto selected = buffer.Select(bitmap);
    const auto fillAndCopy = [&] {
        for (int i = 0; i < kSteps; ++i) {
            buffer.FillSolidRect(client, RGB(0xC0, 0xC0, 0xC0));
            BitBlt(window, 0, 0, client.Width(), client.Height(), buffer, 0, 0, SRCCOPY);
        }
    };
    return bench::bestTime([&] { pan(preview); }, kRuns) / bench::bestTime(fillAndCopy, kRuns);
}

const bench::Benchmark renders("preview: renders / pan steps", bench::atMost(0),
                               [] { return inPreview(0, rendersPerPanStep); });
const bench::Benchmark fitted("preview: pan step of the fitted sheet / fill and copy of the client area",
                              bench::atMost(2), [] { return inPreview(0, panOverFillAndCopy); });
const bench::Benchmark
    wide("preview: pan step of a nearly window-wide sheet / fill and copy of the client area",
         bench::atMost(2), [] { return inPreview(6, panOverFillAndCopy); });
const bench::Benchmark largest("preview: pan step at the largest zoom / fill and copy of the client area",
                               bench::atMost(2), [] { return inPreview(12, panOverFillAndCopy); });

} // namespace
