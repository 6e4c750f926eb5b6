#pragma once

#include "host/vemo_gdi_device.h"

/// Draws on a device between begin and end, which save and restore the context's tools. Fills are outlined
/// with the current pen, and merge their colour with what is there.
class CGDIPainter : fx::NonCopyable {
public:
    /// Highlights brighten a dark picture, or darken a light one.
    enum class HighlightStyle { brighten, darken };

    explicit CGDIPainter(VemoGDIDevice& device, HighlightStyle style = HighlightStyle::brighten)
        : m_device(device), m_highlightStyle(style) {}
    ~CGDIPainter() { end(); }

    /// Starts with a thin black pen, a black brush, the default font and transparent text.
    void begin();
    void end();

    void setXorMode() { m_device.setXorMode(); }
    void restoreRop() { SetROP2(dc(), m_savedRop); }
    // Each change also makes the current colour the text colour.
    void setDashed(bool dashed);
    void setPenWidth(int width);
    void setColor(COLORREF color);

    void moveTo(int x, int y) { MoveToEx(dc(), x, y, nullptr); }
    void lineTo(int x, int y) { LineTo(dc(), x, y); }
    void drawLine(CPoint from, CPoint to) { CDC(dc()).Line(from, to); }
    /// The outline, all four edges included.
    void drawRect(int left, int top, int right, int bottom);
    void drawCircle(CPoint center, int radius);
    /// Counter-clockwise as seen, between angles in radians.
    void drawArc(CPoint center, int radius, double startAngle, double endAngle);

    void fillRect(int left, int top, int right, int bottom, COLORREF color);
    void fillPolygon(const POINT* points, int count, COLORREF color);
    void blendRect(int left, int top, int right, int bottom, COLORREF color, unsigned transparency) {
        m_device.blendRect(left, top, right, bottom, color, transparency);
    }
    // The colour of a highlight depends on the style and on whether the pen is dashed.
    void highlightRect(int left, int top, int right, int bottom);
    void highlightPolygon(const POINT* points, int count);
    void highlightCircle(CPoint center, int radius);

    void setFont(const char* face, int height, bool bold);
    void setTextColor(COLORREF color) { SetTextColor(dc(), color); }
    void drawText(const char* text, RECT* rect, UINT format);
    /// For a null or empty text `size` is left alone.
    void textExtent(const char* text, CSize& size) const;

    void drawBitmap(HBITMAP bitmap, int x, int y, bool logicalSize);
    void stretchBitmap(HBITMAP bitmap, int x, int y, int width, int height);
    void drawTransparent(HBITMAP bitmap, int x, int y, COLORREF transparent);

private:
    class FillScope;

    HDC dc() const { return m_device.dc(); }
    void renewPen();
    FillScope highlighting() const;

    VemoGDIDevice& m_device;
    HighlightStyle m_highlightStyle;
    bool m_begun = false;
    int m_savedRop = R2_COPYPEN;
    COLORREF m_color = 0;
    HGDIOBJ m_savedFont = nullptr;
    CFont m_font;
    COwnedSelection<CPen> m_pen;
    COwnedSelection<CBrush> m_brush;
    bool m_dashed = false;
    int m_penWidth = 0;
};
