/*
 * Shows a document's drawing by way of a cached bitmap and lets the user pick a rectangle on it. A
 * changed document, window size, background or rotation ends in discardPicture, which drops the
 * bitmap; the next OnPaint renders it anew, and other paints only copy it. The marked area is
 * drawn over the copy, so that dragging it renders nothing. For a pick, pickWindow stores a
 * callback, the mouse handlers find the two corners, and endPick passes on the area.
 */
#include "drawing_view.h"

#include "gdi_device.h"

#include <tqui/cursors.h>

#include <algorithm>
#include <cmath>

namespace {

/// The free space round the layout, in pixels.
constexpr int kMargin = 24;
constexpr unsigned kWatermarkTransparency = 50;

} // namespace

DrawingView::DrawingView(const Document& document) : m_document(document) {
    zel::connect_helper(kDocumentChanged, reinterpret_cast<ULONG_PTR>(this), this, onDocumentChanged);
}

DrawingView::~DrawingView() {
    // The bus holds a plain pointer to this view, so the connection must end before the view does.
    zel::disconnectAll(this);
}

const fx::MessageMap& DrawingView::GetMessageMap() const {
    static const fx::MessageMap map{
        CWnd::GetMessageMap(),
        {
            fx::onPaint<&DrawingView::OnPaint>(),
            fx::onEraseBkgnd<&DrawingView::OnEraseBkgnd>(),
            fx::onMessage<&DrawingView::discardPicture>(WM_SIZE),
            fx::onSetCursor<&DrawingView::OnSetCursor>(),
            fx::onMouse<&DrawingView::OnButtonDown>(WM_LBUTTONDOWN),
            fx::onMouse<&DrawingView::OnMouseMove>(WM_MOUSEMOVE),
            fx::onMouse<&DrawingView::OnButtonUp>(WM_LBUTTONUP),
            fx::onMessage<&DrawingView::cancelPick>(WM_RBUTTONUP),
            fx::onKey<&DrawingView::OnKeyDown>(WM_KEYDOWN),
        },
    };
    return map;
}

void DrawingView::onDocumentChanged(zel::CMDCALLBACK code, ULONG_PTR, void* view, const zel::Command*) {
    if (code == zel::kDelivered)
        static_cast<DrawingView*>(view)->discardPicture();
}

void DrawingView::setBackground(COLORREF color) {
    m_background = color;
    discardPicture();
}

void DrawingView::setRotation(double degrees) {
    m_rotation = degrees;
    discardPicture();
}

void DrawingView::setMarkedArea(std::optional<DrawingArea> area) {
    m_marked = area;
    // The picture stays, as only the frame over it changes. The background need not be erased,
    // because OnPaint copies over the whole client area.
    Invalidate(false);
}

void DrawingView::discardPicture() {
    m_picture.Reset();
    Invalidate(false);
}

// Geometry. The drawing's screen is the client area, with y upwards.

void DrawingView::fitView() const {
    CDrawing& drawing = m_document.drawing();
    const CSize size = GetClientRect().Size();
    const DrawingArea all = drawing.getLayoutArea();
    // The margin comes off both sides: a client area of 800 x 600 leaves 752 x 552. The lower
    // limit of 1 keeps the size positive in a window narrower than the two margins.
    drawing.setViewWindow(drawing.worldToView(all.first), drawing.worldToView(all.second),
                          std::max<int>(size.cx - 2 * kMargin, 1), std::max<int>(size.cy - 2 * kMargin, 1));
    drawing.setScreenSize(size.cx, size.cy);
}

ViewPoint DrawingView::toView(CPoint point) const {
    // In a client area 600 high, y = 100 becomes 500. toClient turns it back the same way.
    return {static_cast<float>(point.x), static_cast<float>(GetClientRect().Height() - point.y)};
}

CPoint DrawingView::toClient(const WorldPoint& point) const {
    // Relies on the view that the last fitView set, since it does not fit the drawing itself.
    const ViewPoint onScreen = m_document.drawing().worldToView(point);
    return {std::lround(onScreen.x), GetClientRect().Height() - std::lround(onScreen.y)};
}

DrawingArea DrawingView::areaBetween(CPoint first, CPoint second) const {
    // The view has to be fitted first, because toView gives points on a screen of the client
    // area's size.
    fitView();
    return m_document.drawing().getViewArea(toView(first), toView(second));
}

DrawingArea DrawingView::displayArea() const {
    const CRect client = GetClientRect();
    // Bottom left becomes (0, 0) on the drawing's screen, and top right its width and height.
    return areaBetween({client.left, client.bottom}, {client.right, client.top});
}

// Painting.

void DrawingView::OnPaint() {
    const CPaintDC dc(*this);
    const CRect client = GetClientRect();
    // Noted before the bitmap is created, after which m_picture no longer tells that it still has
    // to be rendered.
    const bool outOfDate = !m_picture;
    if (outOfDate)
        m_picture = CBitmap::Compatible(dc, client.Size());
    CMemoryDC picture(dc);
    const auto selected = picture.Select(m_picture);
    if (outOfDate && selected)
        renderPicture(picture);
    BitBlt(dc, 0, 0, client.Width(), client.Height(), picture, 0, 0, SRCCOPY);

    if (m_marked) {
        const CPen dashes(PS_DASH, 0, RGB(0, 90, 200));
        const auto pen = dc.Select(dashes);
        // The hollow brush keeps Rectangle from filling the marked area and hiding the drawing
        // under it.
        const auto hollow = dc.Select(GetStockObject(NULL_BRUSH));
        const CPoint first = toClient(m_marked->first);
        const CPoint second = toClient(m_marked->second);
        dc.Rectangle({first.x, first.y, second.x, second.y});
    }
}

void DrawingView::renderPicture(CDC& dc) const {
    const CRect client = GetClientRect();
    dc.FillSolidRect(client, m_background);
    GdiDevice device(dc, {client.Width() / 2.0, client.Height() / 2.0, m_rotation}, m_background);
    renderArea(m_document.drawing(), displayArea(), device, client.Width(), client.Height());

    // Watermarks count y from the bottom.
    const auto saved = dc.SaveState();
    // The mode comes first, since GDI ignores viewport extents in its fixed modes. With a height
    // of 600, y = 0 then falls on pixel row 599 and y = 599 on row 0.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetViewportExtEx(dc, 1, -1, nullptr);
    SetViewportOrgEx(dc, 0, client.Height() - 1, nullptr);
    drawWaterMarkToDC(m_document.watermarks(), dc, m_background, client.Width(), client.Height(),
                      kWatermarkTransparency, m_document.path(), m_document.layoutName());
}

// Picking a window.

void DrawingView::pickWindow(std::function<void(std::optional<DrawingArea>)> done) {
    m_picked = std::move(done);
    setMarkedArea(std::nullopt);
    // Key messages go to the window with the focus, so without it Escape would not reach
    // OnKeyDown.
    SetFocus();
}

bool DrawingView::OnSetCursor(UINT) {
    SetCursor(isPicking() ? TqUI::g_cursor[TqUI::Cursor::kCrossHair] : LoadCursorA(nullptr, IDC_ARROW));
    return true;
}

void DrawingView::OnButtonDown(UINT, CPoint point) {
    // When the first click left its corner standing, the second press must not replace it; only
    // the release then ends the pick.
    if (isPicking() && !m_dragStart) {
        m_dragStart = point;
        // With the capture, moves and the release still arrive when the mouse leaves the window.
        SetCapture(*this);
    }
}

void DrawingView::OnMouseMove(UINT, CPoint point) {
    if (m_dragStart)
        setMarkedArea(areaBetween(*m_dragStart, point));
}

// Both coordinates must differ, so a picked area is never flat. A press and release at (100, 80)
// keeps the pick going, and a later release at (300, 200) ends it.
void DrawingView::OnButtonUp(UINT, CPoint point) {
    // A click without a drag is the first of two corners.
    if (m_dragStart && m_dragStart->x != point.x && m_dragStart->y != point.y)
        endPick(areaBetween(*m_dragStart, point));
}

void DrawingView::OnKeyDown(UINT key, UINT, UINT) {
    if (key == VK_ESCAPE)
        cancelPick();
}

void DrawingView::endPick(std::optional<DrawingArea> area) {
    if (!isPicking())
        return;
    m_dragStart.reset();
    ReleaseCapture();
    setMarkedArea(area);
    // The member is emptied before the call, so a callback that starts another pick does not have
    // its new callback wiped out afterwards.
    std::exchange(m_picked, nullptr)(area);
}
