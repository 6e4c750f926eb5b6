#include "controls/cavus.h"

#include "controls/control_painting.h"

CCavus* g_currentCanvas = nullptr;

namespace {

constexpr WORD kTrueColorBits = 24;
constexpr COLORREF kFrameColor = RGB(200, 50, 50);
constexpr int kFrameWidth = 3;

/// The frame leaves out the first row and column of the client area, but not the last.
void drawCurrentFrame(HDC dc, const CRect& client) {
    const CRect outer(1, 1, client.right, client.bottom);
    for (int inset = 0; inset < kFrameWidth; ++inset)
        drawOutline(dc, outer.Deflated(inset), kFrameColor);
}

} // namespace

CCavus::CCavus() {
    g_currentCanvas = nullptr;
}

CCavus::~CCavus() {
    if (g_currentCanvas == this)
        g_currentCanvas = nullptr;
}

const fx::MessageMap& CCavus::GetMessageMap() const {
    static const fx::MessageMap map{
        CPaintedStatic::GetMessageMap(),
        {
            fx::onPaint<&CCavus::OnPaint>(),
            fx::onSize<&CCavus::OnSize>(),
            fx::onSetCursor<&CCavus::OnSetCursor>(),
            fx::onMessage<&CCavus::OnFocusChange>(WM_SETFOCUS),
            fx::onMessage<&CCavus::OnFocusChange>(WM_KILLFOCUS),
            fx::onMouse<&CCavus::OnButtonDown<kLeftButton>>(WM_LBUTTONDOWN),
            fx::onMouse<&CCavus::OnButtonDown<kMiddleButton>>(WM_MBUTTONDOWN),
            fx::onMouse<&CCavus::OnButtonDown<kRightButton>>(WM_RBUTTONDOWN),
            fx::onMouse<&CCavus::OnButtonUp<kLeftButton>>(WM_LBUTTONUP),
            fx::onMouse<&CCavus::OnButtonUp<kMiddleButton>>(WM_MBUTTONUP),
            fx::onMouse<&CCavus::OnButtonUp<kRightButton>>(WM_RBUTTONUP),
            fx::onMouse<&CCavus::OnDoubleClick<kLeftButton>>(WM_LBUTTONDBLCLK),
            fx::onMouse<&CCavus::OnDoubleClick<kMiddleButton>>(WM_MBUTTONDBLCLK),
            fx::onMouse<&CCavus::OnDoubleClick<kRightButton>>(WM_RBUTTONDBLCLK),
            fx::onMouse<&CCavus::OnMouseMove>(WM_MOUSEMOVE),
            fx::onMouseWheel<&CCavus::OnMouseWheel>(),
        },
    };
    return map;
}

void CCavus::PreSubclassWindow() {
    ModifyStyle(0, SS_NOTIFY);
    CPaintedStatic::PreSubclassWindow();
}

bool CCavus::CreateBuffer(WORD bitCount) {
    const CRect client = GetClientRect();
    return CreateBufferSized(client.Width(), client.Height(), bitCount);
}

bool CCavus::CreateBufferSized(int width, int height, WORD bitCount) {
    return m_buffer.create(width, height, bitCount);
}

bool CCavus::LoadBuffer(WORD resourceId, const char* resourceType) {
    return m_buffer.loadResource(resourceId, resourceType);
}

bool CCavus::ShowFileImage(std::span<const BYTE> bytes) {
    if (!m_buffer.setFromFileImage(bytes))
        return false;
    RedrawWindow();
    return true;
}

void CCavus::FillBuffer(COLORREF color) {
    FillBufferWith(CBrush::Solid(color));
}

void CCavus::FillBufferHatch(int hatchStyle, COLORREF color) {
    FillBufferWith(CBrush(CreateHatchBrush(hatchStyle, color)));
}

void CCavus::FillBufferWith(HBRUSH brush) {
    const CRect whole = GetBufferSize();
    FillRect(GetBufferDC(), &whole, brush);
    ReleaseBufferDC(true);
}

CDC& CCavus::GetBufferDC() {
    return m_buffer.beginDraw(CClientDC(m_hWnd));
}

void CCavus::ReleaseBufferDC(bool redraw) {
    EndBufferDraw();
    if (redraw)
        RedrawWindow();
}

void CCavus::MakeCurrent() {
    if (CCavus* previous = std::exchange(g_currentCanvas, this))
        previous->Invalidate();
    Invalidate();
}

void CCavus::ShowOwnCursor() const {
    if (m_cursor)
        SetCursor(*m_cursor);
}

void CCavus::OnPaint() {
    CPaintDC dc(m_hWnd);
    if (m_paintHook) {
        m_paintHook(*this, dc);
        return;
    }
    const CRect client = GetClientRect();
    m_buffer.stretchDrawRect(dc, client, GetBufferSize(), SRCCOPY);
    if (g_currentCanvas == this && GetFocus())
        drawCurrentFrame(dc, client);
}

void CCavus::OnSize(UINT type, CSize size) {
    Default();
    CreateBuffer(kTrueColorBits);
    Invalidate(); // The system repaints only what the new size uncovers.
    if (m_sizeHook)
        m_sizeHook(*this, type, size.cx, size.cy);
}

bool CCavus::OnSetCursor(UINT) {
    ShowOwnCursor();
    return true;
}

void CCavus::OnFocusChange() {
    Default();
    if (m_buttonDownHook)
        Invalidate();
}

template <CCavus::Button button>
void CCavus::OnButtonDown(UINT, CPoint point) {
    if (!m_buttonDownHook) {
        if (button == kLeftButton && m_selectable)
            MakeCurrent();
        Default();
        return;
    }
    m_buttonHeld = true;
    SetFocus();
    SetCapture(m_hWnd);
    m_buttonDownHook(*this, button, point.x, point.y);
    ShowOwnCursor();
}

template <CCavus::Button button>
void CCavus::OnButtonUp(UINT, CPoint point) {
    ReleaseCapture();
    if (!m_buttonUpHook) {
        Default();
        return;
    }
    m_buttonHeld = false;
    m_buttonUpHook(*this, button, point.x, point.y);
    ShowOwnCursor();
}

template <CCavus::Button button>
void CCavus::OnDoubleClick(UINT, CPoint point) {
    if (!m_doubleClickHook) {
        if (button == kLeftButton)
            ::SendMessageA(GetParent(m_hWnd), WM_CANVAS_DBLCLK, 0, 0);
        Default();
        return;
    }
    SetFocus();
    m_doubleClickHook(*this, button, point.x, point.y);
}

void CCavus::OnMouseMove(UINT keyFlags, CPoint point) {
    if (m_mouseMoveHook)
        m_mouseMoveHook(*this, keyFlags, point.x, point.y);
    else
        Default();
}

bool CCavus::OnMouseWheel(short delta, CPoint screenPoint) {
    if (!m_wheelHook)
        return Default() != 0;
    m_wheelHook(*this, delta, screenPoint.x, screenPoint.y);
    return true;
}
