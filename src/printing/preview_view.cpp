/*
 * Keeps the sheet's zoom and place in the window. setClientSize has to come first, because fit,
 * the zoom steps and the limits all work from the fitting zoom that it computes.
 */
#include "printing/preview_view.h"

#include "printing/preview_page.h"
#include "util/truncate.h"

namespace {

/// How much of the window a fitted sheet takes.
constexpr double kFitShare = 0.9;
constexpr double kStepIn = 1.1;
constexpr double kStepOut = 0.9;
// The limits, as multiples of the zoom that fits.
constexpr double kLargest = 3;
constexpr double kSmallest = 0.5;
constexpr double kLimitTolerance = 0.000001;

} // namespace

void PreviewView::setClientSize(CSize size) {
    m_clientSize = size;
    // The tighter side decides: 1000 by 800 for a sheet of 5000 by 8000 gives 0.9 * min(0.2, 0.1)
    // = 0.09.
    m_fitZoom = kFitShare * std::min(static_cast<double>(size.cx) / m_physicalSize.cx,
                                     static_cast<double>(size.cy) / m_physicalSize.cy);
}

void PreviewView::fit() {
    m_zoom = m_fitZoom;
    m_pageOffset = CRect({}, previewPageSize(m_physicalSize, m_zoom)).CenterPoint();
}

bool PreviewView::zoomIn() {
    // The limit is tested before the step, so 2.9 times the fitting zoom still grows to 3.19
    // times.
    return m_zoom < kLargest * m_fitZoom && zoomBy(kStepIn);
}

bool PreviewView::zoomOut() {
    return m_zoom > kSmallest * m_fitZoom && zoomBy(kStepOut);
}

bool PreviewView::isLargest() const {
    return m_zoom >= kLargest * m_fitZoom - kLimitTolerance;
}

bool PreviewView::isSmallest() const {
    return m_zoom <= kSmallest * m_fitZoom + kLimitTolerance;
}

bool PreviewView::zoomBy(double factor) {
    m_zoom *= factor;
    m_pageOffset = {truncateToInt(m_pageOffset.x * factor), truncateToInt(m_pageOffset.y * factor)};
    return true;
}
