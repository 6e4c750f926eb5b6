#pragma once

#include <fx/geometry.h>

/// How large the preview shows the sheet, and where in its window.
class PreviewView {
public:
    /// The size of the sheet in printer pixels.
    explicit PreviewView(CSize physicalSize) : m_physicalSize(physicalSize) {}

    /// The sheet keeps its size and its place from the window's middle; what fits the window changes.
    void setClientSize(CSize size);

    /// Shows the whole sheet in the middle of the window.
    void fit();
    // One step about the window's middle; false at the limit, which the step before may have passed.
    bool zoomIn();
    bool zoomOut();
    /// Moves the sheet by so many pixels.
    void pan(CPoint by) { m_pageOffset = m_pageOffset - by; }

    /// Preview pixels per printer pixel.
    double zoom() const { return m_zoom; }
    bool isLargest() const;
    bool isSmallest() const;
    CSize clientSize() const { return m_clientSize; }
    /// The sheet's top-left corner in the client area.
    CPoint pageOrigin() const { return CRect({}, m_clientSize).CenterPoint() - m_pageOffset; }

private:
    bool zoomBy(double factor);

    CSize m_physicalSize;
    CSize m_clientSize;
    double m_fitZoom = 0;
    double m_zoom = 0;
    /// The point of the sheet that is in the window's middle.
    CPoint m_pageOffset;
};
