#pragma once

#include "imaging/gdi_device.h"

#include <functional>

/// Has a white page drawn on, and blends what is then not white onto a context. The page's bottom row goes to
/// the context's logical y = 0, its top row to y = height - 1.
class CPageBlend {
public:
    /// Draws the page, with y upwards, on a context that may show only some of its rows. It is called once
    /// for each such band and has to draw, and answer, the same every time.
    using Renderer = std::function<bool(HDC page)>;

    /// `transparency` is the percentage that is kept of the context's colour. Pixels of the key colour keep
    /// nothing of it.
    CPageBlend(CSize size, Renderer render, HDC dc, COLORREF keyColor, unsigned transparency);

    /// In bands where the context allows it, else by pixel; the pixels are the same. False, with the context
    /// untouched, when the renderer fails or there can be no bitmap of the page's size. False as well when
    /// some of the context's pixels could not be copied out or back; the others are blended all the same.
    bool run() const;

    /// Whether the context is in true colour, sets pixels unchanged and has one pixel to the logical unit.
    bool allowsBands() const;
    /// One bitmap of the whole page, then GetPixel and SetPixel. Works on any context.
    bool runByPixel() const;

private:
    /// Draws a few rows at a time, and copies the context's out and back. Filling fresh memory for the whole
    /// page would take longer than the blending.
    bool runInBands() const;
    /// Draws the rows from `bottom` up that the surface holds, on white, which it is already when `isWhite`.
    bool renderRows(CGDIDevice& ink, int bottom, bool isWhite) const;
    /// Blends the lowest `rows` rows of `ink`, using `under` for the context's pixels a slice of rows at a
    /// time, and whitens them. False when some of the context's pixels could not be read, and the ink over
    /// them was neither blended nor whitened, or could not be written back.
    bool blendBand(const DibSurface& ink, int bottom, int rows, const DibSurface& under) const;
    COLORREF blended(RGBTRIPLE ink, COLORREF under) const;

    CSize m_size;
    Renderer m_render;
    CDC m_dc;
    COLORREF m_keyColor;
    unsigned m_keptWeight;
};
