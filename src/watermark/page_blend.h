#pragma once

#include "imaging/gdi_device.h"

/// Blends what is not white on a page of 3 bytes a pixel onto a context. The page's bottom row goes to the
/// context's logical y = 0, its top row to y = height - 1.
class CPageBlend {
public:
    /// `transparency` is the percentage that is kept of the context's colour. Pixels of the key colour keep
    /// nothing of it.
    CPageBlend(const CGDIDevice& page, HDC dc, COLORREF keyColor, unsigned transparency);

    /// The fastest way that the context allows. Both ways give the same pixels.
    void run() const;

    /// Copies strips of the context out and back. False, with nothing done, unless the context is in true
    /// colour, copies pixels unchanged and has one pixel to the logical unit.
    bool runInBands() const;
    /// GetPixel and SetPixel, for any context.
    void runByPixel() const;

private:
    struct Footprint;

    static std::optional<Footprint> footprintOf(HDC dc, CSize size);
    /// The row of the page for a logical y.
    const RGBTRIPLE* pageRow(int y) const;
    COLORREF blended(RGBTRIPLE ink, COLORREF under) const;
    void blendRow(const RGBTRIPLE* ink, RGBQUAD* under, bool mirrored) const;

    const DibSurface& m_page;
    CSize m_size;
    CDC m_dc;
    COLORREF m_keyColor;
    unsigned m_keptWeight;
};
