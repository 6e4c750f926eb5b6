#pragma once

#include "imaging/dib_surface.h"
#include "imaging/window_mapping.h"

/// The weight in 32nds that stands for a percentage: 25 gives 7, 50 gives 15, and 100 or more gives 32.
unsigned blendWeight(unsigned percent);

/// An off-screen drawing surface with blended fills and direct pixel reads. Pixel coordinates count rows from
/// the top, whatever the mapping of the device context.
class CGDIDevice : fx::NonCopyable {
public:
    virtual ~CGDIDevice();

    /// Replaces the surface, its context included, by a black one of 3 or else 4 bytes a pixel. False, with
    /// the old surface kept, when it has that size already, a side is below 2, or there is not enough memory.
    bool resize(int width, int height, int bytesPerPixel);
    /// Null while there is no surface.
    HDC getDC() const { return m_surface.dc(); }
    const DibSurface& surface() const { return m_surface; }

    /// Blends a colour into a rectangle whose right and bottom belong to it; the opacity is a percentage. The
    /// border is the outermost pixels of what is left of the rectangle after clipping.
    void fillRect(int left, int top, int right, int bottom, COLORREF color, unsigned opacity,
                  bool border = false, COLORREF borderColor = 0);
    /// Leaves the outputs alone for a pixel outside the surface. To read many, take the surface's rows.
    void getPixel(int x, int y, BYTE& red, BYTE& green, BYTE& blue) const;
    bool blitTo(HDC target, int x, int y) const { return m_surface.blitTo(target, x, y); }

    /// Makes logical y grow upwards, with y = 1 in the bottom row. The pair does not nest.
    void beginFlippedMapping();
    void endFlippedMapping();

    /// Where there is no surface yet, makes the smallest one and selects the default font into it.
    void ensureDefaultFont();
    /// Puts back the font that ensureDefaultFont replaced, if it did.
    void restoreFont();
    void setFont(const char* face, int height);
    /// Returns the previous colour.
    COLORREF setTextColor(COLORREF color) { return SetTextColor(getDC(), color); }
    /// For a null or empty text `size` is left alone.
    void measureText(const char* text, CSize& size) const;
    void drawText(const char* text, RECT* rect, UINT format);

private:
    /// Before the surface, whose context it has to outlast.
    CFont m_font;
    DibSurface m_surface;
    HGDIOBJ m_savedFont = nullptr;
    WindowMapping m_previousMapping;
};
