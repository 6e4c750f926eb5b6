#pragma once

#include "imaging/dib_surface.h"

/// The off-screen device of the item canvas.
class VemoGDIDevice : fx::NonCopyable {
public:
    static constexpr int kTrueColorDepth = 3;
    /// Modes of beginPaint. In the second, a black drawing colour becomes white.
    static constexpr int kPlainMode = 0;
    static constexpr int kWhiteForBlackMode = 2;

    virtual ~VemoGDIDevice();

    /// Ends a painting and replaces the surface, its context included, by a black one of 3 or else 4 bytes a
    /// pixel. False when it has that size already, a side is below 2, or there is not enough memory.
    bool resize(int width, int height, int depth);
    /// Null while there is no surface.
    HDC dc() const { return m_surface.dc(); }
    CSize size() const { return m_surface.size(); }
    bool blitTo(HDC target, int x, int y) const { return m_surface.blitTo(target, x, y); }

    void setDrawingColor(COLORREF color) { m_drawingColor = color; }
    /// Selects a pen and a brush of the drawing colour. Where there is no surface yet, makes the smallest.
    void beginPaint(int mode);
    void endPaint();
    void setXorMode() { SetROP2(dc(), R2_XORPEN); }
    void setCopyMode() { SetROP2(dc(), R2_COPYPEN); }

    /// Blends a colour into a rectangle, all four edges included, whose rows count from the bottom: `top` is
    /// the larger one. At a transparency of 100 the colour replaces the pixels.
    void blendRect(int left, int top, int right, int bottom, COLORREF color, unsigned transparency);

    /// Makes the 4 x 4 pattern: dots of the pattern colour on the drawing colour.
    void makePattern();
    HBITMAP pattern() const { return m_pattern; }
    void beginPattern();
    void endPattern();

private:
    DibSurface m_surface;
    COwnedSelection<CPen> m_pen;
    COwnedSelection<CBrush> m_brush;
    /// The drawing colour as of the last beginPaint.
    COLORREF m_patternColor = RGB(255, 255, 255);
    COLORREF m_drawingColor = 0;
    CBitmap m_pattern;
};
