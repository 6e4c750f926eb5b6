#include "host/gdi_painter.h"

#include "imaging/text_drawing.h"
#include "util/truncate.h"

namespace {

CRect boxAround(CPoint center, int radius) {
    return {center.x - radius, center.y - radius, center.x + radius + 1, center.y + radius + 1};
}

void arcIn(HDC dc, const CRect& box, CPoint start, CPoint end) {
    Arc(dc, box.left, box.top, box.right, box.bottom, start.x, start.y, end.x, end.y);
}

} // namespace

/// A solid brush and a raster operation, in force for a scope.
class CGDIPainter::FillScope {
public:
    FillScope(HDC dc, COLORREF color, int rop)
        : m_dc(dc), m_brush(CBrush::Solid(color)), m_selection(dc, m_brush), m_previousRop(SetROP2(dc, rop)) {
    }
    ~FillScope() { SetROP2(m_dc, m_previousRop); }

private:
    HDC m_dc;
    CBrush m_brush;
    CSelection m_selection;
    int m_previousRop;
};

void CGDIPainter::begin() {
    if (std::exchange(m_begun, true))
        return;
    m_dashed = false;
    m_penWidth = 0;
    m_color = 0;
    m_savedRop = GetROP2(dc());
    m_pen.Select(dc(), CPen(PS_SOLID, m_penWidth, m_color));
    m_brush.Select(dc(), CBrush::Solid(m_color));
    SetBkMode(dc(), TRANSPARENT);
    m_savedFont = GetCurrentObject(dc(), OBJ_FONT);
    setFont(kDefaultFontFace, kDefaultFontHeight, false);
}

void CGDIPainter::end() {
    if (!std::exchange(m_begun, false))
        return;
    m_pen.Reset();
    m_brush.Reset();
    SelectObject(dc(), m_savedFont);
    m_font.Reset();
    restoreRop();
}

void CGDIPainter::setDashed(bool dashed) {
    if (std::exchange(m_dashed, dashed) != dashed)
        renewPen();
}

void CGDIPainter::setPenWidth(int width) {
    m_penWidth = width;
    renewPen();
}

void CGDIPainter::setColor(COLORREF color) {
    if (std::exchange(m_color, color) == color)
        return;
    renewPen();
    m_brush.Select(dc(), CBrush::Solid(color));
}

void CGDIPainter::renewPen() {
    m_pen.Select(dc(), CPen(m_dashed ? PS_DASH : PS_SOLID, m_penWidth, m_color));
    setTextColor(m_color);
}

void CGDIPainter::drawRect(int left, int top, int right, int bottom) {
    const POINT outline[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    Polyline(dc(), outline, std::size(outline));
}

void CGDIPainter::drawCircle(CPoint center, int radius) {
    const CRect box = boxAround(center, radius);
    arcIn(dc(), box, box.TopLeft(), box.TopLeft());
}

void CGDIPainter::drawArc(CPoint center, int radius, double startAngle, double endAngle) {
    const auto pointAt = [&](double angle) {
        return center +
               CPoint(truncateToInt(radius * std::cos(angle)), truncateToInt(-radius * std::sin(angle)));
    };
    arcIn(dc(), boxAround(center, radius), pointAt(startAngle), pointAt(endAngle));
}

void CGDIPainter::fillRect(int left, int top, int right, int bottom, COLORREF color) {
    const FillScope fill(dc(), color, R2_MERGEPEN);
    Rectangle(dc(), left, top, right, bottom);
}

void CGDIPainter::fillPolygon(const POINT* points, int count, COLORREF color) {
    const FillScope fill(dc(), color, R2_MERGEPEN);
    Polygon(dc(), points, count);
}

CGDIPainter::FillScope CGDIPainter::highlighting() const {
    if (m_highlightStyle == HighlightStyle::darken)
        return {dc(), m_dashed ? RGB(110, 0, 110) : RGB(100, 60, 0), R2_MASKNOTPEN};
    return {dc(), m_dashed ? RGB(32, 110, 24) : RGB(32, 24, 132), R2_MERGEPEN};
}

void CGDIPainter::highlightRect(int left, int top, int right, int bottom) {
    const FillScope fill = highlighting();
    Rectangle(dc(), left, top, right, bottom);
}

void CGDIPainter::highlightPolygon(const POINT* points, int count) {
    const FillScope fill = highlighting();
    Polygon(dc(), points, count);
}

void CGDIPainter::highlightCircle(CPoint center, int radius) {
    const FillScope fill = highlighting();
    const CRect box = boxAround(center, radius);
    Ellipse(dc(), box.left, box.top, box.right, box.bottom);
}

void CGDIPainter::setFont(const char* face, int height, bool bold) {
    selectDerivedFont(dc(), m_font, face, height, bold);
}

void CGDIPainter::drawText(const char* text, RECT* rect, UINT format) {
    drawTextIn(dc(), text, rect, format);
}

void CGDIPainter::textExtent(const char* text, CSize& size) const {
    measureTextIn(dc(), text, size);
}

void CGDIPainter::drawBitmap(HBITMAP bitmap, int x, int y, bool logicalSize) {
    drawBitmapAt(dc(), bitmap, x, y, logicalSize);
}

void CGDIPainter::stretchBitmap(HBITMAP bitmap, int x, int y, int width, int height) {
    paintBitmap(dc(), {{x, y}, {width, height}}, bitmap, {{}, CBitmap::SizeOf(bitmap)}, nullptr, SRCCOPY);
}

void CGDIPainter::drawTransparent(HBITMAP bitmap, int x, int y, COLORREF transparent) {
    drawTransparentBitmap(dc(), bitmap, x, y, transparent);
}
