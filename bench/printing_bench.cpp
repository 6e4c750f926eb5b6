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
auto inPreview(int zoomSteps, Measure measure) {
    FakeDrawing drawing;
    CPreviewDlg preview({&drawing, {{0, 0}, {10, 5}, 10, 5}, 480, {0, -2099}, 0, {5100, 6600}, {150, 0}});
    std::invoke_result_t<Measure, const CWnd&> result{};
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

/// A pan step against the fill and copy of a back buffer, and against its bound.
bench::Result panStepTimes(const CWnd& preview) {
    const ClientAreaCopy copies(preview);
    const auto [panning, fillAndCopy, copyOnly] = bench::bestTimesInTurns(
        kRuns, [&] { pan(preview); }, [&] { copies.fillAndCopy(); }, [&] { copies.copyOnly(); });
    return {panning / fillAndCopy, panning / copyOnly};
}

template <int zoomSteps>
bench::Result panStepAtZoom() {
    return inPreview(zoomSteps, panStepTimes);
}

const bench::Benchmark renders("preview: renders / pan steps", bench::atMost(0),
                               [] { return inPreview(0, rendersPerPanStep); });

// From the fitted sheet to the largest zoom, at which it covers the window; at the sixth step it is nearly as
// wide as the window.
constexpr bench::Target kPanStepTarget = bench::atMost(1);
constexpr bench::Bound kPanStepBound{"one copy of the client area, from where the steps take it",
                                     std::nullopt};
const bench::Benchmark fitted("preview: pan step of the fitted sheet / fill and copy of the client area",
                              kPanStepTarget, kPanStepBound, panStepAtZoom<0>);
const bench::Benchmark zoom2("preview: pan step at zoom step 2 / fill and copy of the client area",
                             kPanStepTarget, kPanStepBound, panStepAtZoom<2>);
const bench::Benchmark zoom4("preview: pan step at zoom step 4 / fill and copy of the client area",
                             kPanStepTarget, kPanStepBound, panStepAtZoom<4>);
const bench::Benchmark
    wide("preview: pan step of a nearly window-wide sheet / fill and copy of the client area", kPanStepTarget,
         kPanStepBound, panStepAtZoom<6>);
const bench::Benchmark zoom9("preview: pan step at zoom step 9 / fill and copy of the client area",
                             kPanStepTarget, kPanStepBound, panStepAtZoom<9>);
const bench::Benchmark largest("preview: pan step at the largest zoom / fill and copy of the client area",
                               kPanStepTarget, kPanStepBound, panStepAtZoom<12>);

} // namespace
