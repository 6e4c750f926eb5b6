#pragma once

#include "imaging/bitmap_painting.h"
#include "imaging/dib_header.h"

#include <memory>

/// Blends weigh in 32nds, which takes a shift in place of a division.
constexpr unsigned kFullWeight = 32;

/// `weight` 32nds of `added` and the rest of `old`.
constexpr BYTE blendChannel(BYTE added, BYTE old, unsigned weight) {
    return static_cast<BYTE>((weight * added + (kFullWeight - weight) * old) / kFullWeight);
}

/// An off-screen surface: a DIB section of 24 or 32 bits in a memory context of its own. GDI draws into it
/// through the context, and its pixels (blue, green, red) can be reached directly.
class DibSurface : fx::NonCopyable {
public:
    static constexpr int kMinSide = 2;

    /// False when the surface has that size already, and when a side is below 2.
    bool canResizeTo(CSize size) const;
    /// Replaces the surface by a black one; any `bytesPerPixel` but 3 means 4. False, with nothing changed,
    /// when the size is refused or there is not enough memory.
    bool resize(CSize size, int bytesPerPixel);

    /// Null until the first resize.
    HDC dc() const { return m_dc ? m_dc->GetSafeHdc() : nullptr; }
    CSize size() const { return m_header.size(); }
    int bytesPerPixel() const { return m_header.biBitCount / 8; }

    /// A row, counted from the top, with all that GDI has drawn so far; empty outside the surface.
    std::span<BYTE> row(int y) const;
    /// Blends a colour into the part of the area that is on the surface.
    void blend(const CRect& area, COLORREF color, unsigned weight);
    bool blitTo(HDC target, int x, int y) const;

private:
    DibHeader m_header = DibHeader::of({}, 24);
    BYTE* m_pixels = nullptr;
    CBitmap m_section;
    std::unique_ptr<BitmapDC> m_dc;
};
