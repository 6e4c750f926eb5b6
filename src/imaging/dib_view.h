// Bounds-checked access to a packed DIB: a header, its colour table and its pixels, one behind the other.
#pragma once

#include "imaging/dib_header.h"

#include <fx/global_memory.h>

#include <array>

/// A packed DIB that has passed the validator. The bytes stay their owner's and need no alignment.
class DibView {
public:
    /// Nothing when the bytes hold no complete bitmap.
    static std::optional<DibView> of(std::span<const BYTE> bytes);
    /// For an image whose owner vouches that it is as long as its header says.
    static std::optional<DibView> of(const BITMAPINFOHEADER* complete);

    const DibHeader& header() const { return m_header; }
    std::span<const BYTE> bytes() const { return {m_bytes, static_cast<size_t>(m_header.totalSize())}; }
    const BYTE* pixels() const { return m_bytes + m_header.pixelOffset(); }
    /// A row of an uncompressed image, counted from the top.
    const BYTE* row(int y) const { return pixels() + m_header.rowOffset(y); }

    /// The header and table in the form that GDI takes; a core header becomes an info header.
    DibInfo info() const;
    /// An entry of the colour table; black beyond its end.
    RGBQUAD tableEntry(unsigned index) const;
    /// The colour of a pixel of an uncompressed row of this image.
    COLORREF colorAt(const BYTE* row, int x) const;

private:
    DibView(const DibHeader& header, const void* bytes);
    static std::optional<DibView> validated(const void* bytes, uint64_t available);

    DibHeader m_header;
    const BYTE* m_bytes;
    /// Red, green and blue within a pixel of 16 bits or more; none is 0.
    std::array<DWORD, 3> m_masks;
};

/// Keeps a packed DIB in global memory locked for a scope. Tests false unless it holds a complete bitmap.
class LockedDib {
public:
    explicit LockedDib(HGLOBAL dib) : m_lock(dib), m_view(DibView::of({m_lock.Get(), m_lock.GetSize()})) {}

    explicit operator bool() const { return m_view.has_value(); }
    const DibView& operator*() const { return *m_view; }
    const DibView* operator->() const { return &*m_view; }

    /// The start of the block, or null when it holds no complete bitmap. A core header has other fields.
    BITMAPINFOHEADER* infoHeader() const {
        return m_view ? reinterpret_cast<BITMAPINFOHEADER*>(m_lock.Get()) : nullptr;
    }
    BYTE* pixels() const { return m_lock.Get() + m_view->header().pixelOffset(); }
    /// Changes an entry of the colour table; one beyond its end is left out.
    void setTableEntry(unsigned index, COLORREF color) const;

private:
    CGlobalLock<BYTE> m_lock;
    std::optional<DibView> m_view;
};

/// The colour index in a row of 1, 4 or 8 bits a pixel. The leftmost pixel is in a byte's highest bits.
inline unsigned indexAt(const BYTE* row, size_t x, unsigned bitCount) {
    const size_t perByte = 8 / bitCount;
    return (row[x / perByte] >> (8 - bitCount * (x % perByte + 1))) & ((1u << bitCount) - 1);
}

constexpr COLORREF toColor(RGBQUAD entry) {
    return RGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue);
}

constexpr RGBQUAD toTableEntry(COLORREF color) {
    return {GetBValue(color), GetGValue(color), GetRValue(color), 0};
}
