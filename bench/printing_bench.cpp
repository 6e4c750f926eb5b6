#include "benchmark.h"
#include "in_turns.h"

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

/// A bitmap a pixel larger than the client area, copied to the window.
class ClientAreaCopy {
public:
    explicit ClientAreaCopy(const CWnd& preview)
        : m_client(preview.GetClientRect()), m_window(preview),
          m_bitmap(CBitmap::Compatible(m_window, CSize(m_client.Width() + 1, m_client.Height() + 1))),
          m_buffer(m_window), m_selected(m_buffer.Select(m_bitmap)) {}

    /// What painting through a back buffer costs.
    void fillAndCopy() const {
        for (int i = 0; i < kSteps; ++i) {
            m_buffer.FillSolidRect(m_client, RGB(0xC0, 0xC0, 0xC0));
            copyFrom({});
        }
    }

    /// Below this no pan step can go: a copy of the client area from where the steps of a pan take it.
    void copyOnly() const {
        for (int i = 1; i <= kSteps; ++i)
            copyFrom({i % 2, i % 2});
    }

private:
    void copyFrom(CPoint source) const {
        BitBlt(m_window, 0, 0, m_client.Width(), m_client.Height(), m_buffer, source.x, source.y, SRCCOPY);
    }

    CRect m_client;
    CClientDC m_window;
    CBitmap m_bitmap;
    CMemoryDC m_buffer;
    CSelection m_selected;
};

double panOverFillAndCopy(const CWnd& preview) {
    const ClientAreaCopy reference(preview);
    return bench::bestRatioInTurns([&] { pan(preview); }, [&] { reference.fillAndCopy(); }, kRuns);
}

double panOverCopy(const CWnd& preview) {
    const ClientAreaCopy bound(preview);
    return bench::bestRatioInTurns([&] { pan(preview); }, [&] { bound.copyOnly(); }, kRuns);
}

template <int zoomSteps>
double panStepOverFillAndCopy() {
    return inPreview(zoomSteps, panOverFillAndCopy);
}

template <int zoomSteps>
double panStepOverCopy() {
    return inPreview(zoomSteps, panOverCopy);
}

const bench::Benchmark renders("preview: renders / pan steps", bench::atMost(0),
                               [] { return inPreview(0, rendersPerPanStep); });

// From the fitted sheet to the largest zoom, at which it covers the window; at the sixth step it is nearly as
// wide as the window. The copy alone is the bound: its ratio tells how far a step is from it.
#define PAN_STEP_AT_ZOOM(steps, what)                                                                        \
    const bench::Benchmark fillAndCopyAt##steps("preview: pan step, " what                                   \
                                                " / fill and copy of the client area",                       \
                                                bench::atMost(1), panStepOverFillAndCopy<steps>);            \
    const bench::Benchmark copyAt##steps("preview: pan step, " what " / one copy of the client area",        \
                                         bench::atMost(2), panStepOverCopy<steps>)

PAN_STEP_AT_ZOOM(0, "fitted sheet");
PAN_STEP_AT_ZOOM(2, "zoom step 2");
PAN_STEP_AT_ZOOM(4, "zoom step 4");
PAN_STEP_AT_ZOOM(6, "zoom step 6");
PAN_STEP_AT_ZOOM(9, "zoom step 9");
PAN_STEP_AT_ZOOM(12, "largest zoom");

#undef PAN_STEP_AT_ZOOM

} // namespace
