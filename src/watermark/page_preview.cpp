/*
 * Renders the page into a bitmap of its own and copies that, centred, onto the canvas buffer. The
 * bitmap is finished before the buffer's device context is taken, which then serves only for the
 * fill and the copy. What appears on the white page is up to the painter.
 */
#include "watermark/page_preview.h"

#include "util/truncate.h"
#include "watermark/placement.h"

namespace {

constexpr COLORREF kGroundColor = RGB(199, 199, 199);
constexpr COLORREF kPaperColor = RGB(255, 255, 255);
constexpr COLORREF kEdgeColor = RGB(120, 120, 120);
/// The pixels of each side of the canvas that the page leaves free.
constexpr int kClearance = 5;

} // namespace

void CPagePreview::initialize() {
    CreateBuffer(24);
    FillBuffer(kGroundColor);
}

void CPagePreview::show(PageSize page, const Painter& paint) {
    const CWaitCursor wait;
    const CSize room = GetBufferRect().Size();
    const bool hasPage = renderPage(page, room, paint);

    const CDC& dc = GetBufferDC();
    // Filled even without a page, so that nothing of the one shown before remains.
    dc.FillSolidRect({0, 0, room.cx - 1, room.cy}, kGroundColor);
    if (const CSize size = m_bitmap.surface().size(); hasPage)
        m_bitmap.blitTo(dc, (room.cx - size.cx) / 2, (room.cy - size.cy) / 2);
    ReleaseBufferDC(true);
}

bool CPagePreview::renderPage(PageSize page, CSize room, const Painter& paint) {
    if (page.width == 0 || page.height == 0)
        return false;
    // A page of 600 by 800 in a room of 405 by 405 has 400 pixels each way: the scale is 0.5, the
    // output 299 by 399 and the bitmap 300 by 400.
    const double scale = fitScale(page.width, page.height, room.cx - kClearance, room.cy - kClearance);
    const int width = truncateToInt(page.width * scale - 1);
    const int height = truncateToInt(page.height * scale - 1);
    // One pixel more than the output, so that the frame lies on the page's edge.
    const CSize size(width + 1, height + 1);
    // A false from resize is accepted when the surface already has the wanted size.
    if (!m_bitmap.resize(size.cx, size.cy, 3) && m_bitmap.surface().size() != size)
        return false;
    m_bitmap.fillRect(0, 0, width, height, kPaperColor, 100, true, kEdgeColor);

    m_bitmap.beginFlippedMapping();
    m_device.setDC(m_bitmap.getDC());
    m_device.beginDraw(0, 0, 0, width, height, 0);
    // Runs however the painter is left, also by an exception, and ends the drawing before the
    // mapping beneath it.
    const fx::ScopeExit endPage([this] {
        m_device.endDraw();
        m_bitmap.endFlippedMapping();
    });
    paint(&m_device, width, height, scale);
    return true;
}
