#include <fx/gdi.h>

CSelection::CSelection(HDC dc, HGDIOBJ object)
    : m_dc(dc), m_previous(object ? SelectObject(dc, object) : nullptr) {}

CSelection::CSelection(HDC dc, HPALETTE palette, bool forceBackground) : m_dc(dc), m_isPalette(true) {
    if (palette) {
        m_previous = SelectPalette(dc, palette, forceBackground);
        RealizePalette(dc);
    }
}

CSelection::CSelection(CSelection&& other) noexcept
    : m_dc(other.m_dc), m_previous(std::exchange(other.m_previous, nullptr)), m_isPalette(other.m_isPalette) {
}

void CSelection::Restore() {
    const HGDIOBJ previous = std::exchange(m_previous, nullptr);
    if (!previous)
        return;
    if (m_isPalette)
        SelectPalette(m_dc, static_cast<HPALETTE>(previous), TRUE);
    else
        SelectObject(m_dc, previous);
}

CDC::~CDC() = default;

void CDC::Line(CPoint from, CPoint to) const {
    MoveToEx(m_hDC, from.x, from.y, nullptr);
    LineTo(m_hDC, to.x, to.y);
}

void CDC::Rectangle(const CRect& rect) const {
    ::Rectangle(m_hDC, rect.left, rect.top, rect.right, rect.bottom);
}

void CDC::FillSolidRect(const CRect& rect, COLORREF color) const {
    FillRect(m_hDC, &rect, CBrush::Solid(color));
}

void CDC::TextOut(CPoint topLeft, const CString& text) const {
    ::TextOutA(m_hDC, topLeft.x, topLeft.y, text, text.GetLength());
}

CSize CDC::GetTextExtent(const CString& text) const {
    CSize extent;
    GetTextExtentPoint32A(m_hDC, text, text.GetLength(), &extent);
    return extent;
}

COwnedDC::~COwnedDC() {
    if (m_hDC)
        DeleteDC(m_hDC);
}

CClientDC::~CClientDC() {
    if (m_hDC)
        ReleaseDC(m_window, m_hDC);
}

CPaintDC::CPaintDC(HWND window) : CDC(nullptr), m_window(window) {
    m_hDC = BeginPaint(window, &m_paint);
}

CPaintDC::~CPaintDC() {
    EndPaint(m_window, &m_paint);
}
