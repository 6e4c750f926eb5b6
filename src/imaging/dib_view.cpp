/*
 * Reads colours out of a packed DIB where it lies, copying bytes instead of casting pointers. Both
 * forms of `of` end in `validated`, which checks the header, builds the view and then refuses a
 * mask of 0, so the mask arithmetic can rely on all three. Table entries are fetched from the
 * owner's bytes at each call, so a change made through LockedDib shows in the next read.
 */
#include "imaging/dib_view.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

constexpr std::array<DWORD, 3> kMasks555 = {0x7C00, 0x03E0, 0x001F};
constexpr std::array<DWORD, 3> kMasks888 = {0xFF0000, 0x00FF00, 0x0000FF};

/// How far a masked channel is above bit 0.
int maskShift(DWORD mask) {
    return std::countr_zero(mask);
}

/// How many bits a masked channel is short of eight; negative when it has more.
int maskScale(DWORD mask) {
    return 8 - std::popcount(mask);
}

// Brings a channel to eight bits by shifting alone. Red in the 5-5-5 pixel 0x7C00 is 31 after the
// first shift and 31 << 3 = 248 after the second, not 255.
BYTE channelOf(DWORD pixel, DWORD mask) {
    const DWORD value = (pixel & mask) >> maskShift(mask);
    const int scale = maskScale(mask);
    return static_cast<BYTE>(scale >= 0 ? value << scale : value >> -scale);
}

size_t tableEntryOffset(const DibHeader& header, unsigned index) {
    return header.biSize + header.maskSize() + index * header.colorSize();
}

} // namespace

DibView::DibView(const DibHeader& header, const void* bytes)
    : m_header(header), m_bytes(static_cast<const BYTE*>(bytes)),
      m_masks(header.biBitCount == 16 ? kMasks555 : kMasks888) {
    // With a mask size of 0 the defaults stay. This reads past the header, so the header has to be
    // validated before a view is built.
    std::memcpy(m_masks.data(), m_bytes + header.biSize, header.maskSize());
}

std::optional<DibView> DibView::of(std::span<const BYTE> bytes) {
    return validated(bytes.data(), bytes.size());
}

std::optional<DibView> DibView::of(const BITMAPINFOHEADER* complete) {
    return validated(complete, kMaxDibSize);
}

std::optional<DibView> DibView::validated(const void* bytes, uint64_t available) {
    const auto header = DibHeader::validated(bytes, available);
    if (!header)
        return std::nullopt;
    const DibView view(*header, bytes);
    // countr_zero gives 32 for an empty mask, and shifting a DWORD that far is undefined.
    if (std::ranges::count(view.m_masks, 0u) > 0)
        return std::nullopt;
    return view;
}

DibInfo DibView::info() const {
    DibInfo info{m_header};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biClrUsed = static_cast<WORD>(m_header.biClrUsed);
    std::memcpy(info.table, m_masks.data(), m_header.maskSize());
    // Going through tableEntry widens three-byte table colours to RGBQUADs.
    for (unsigned index = 0; RGBQUAD & entry : info.colors())
        entry = tableEntry(index++);
    return info;
}

RGBQUAD DibView::tableEntry(unsigned index) const {
    RGBQUAD entry{};
    if (index < m_header.colorCount())
        std::memcpy(&entry, m_bytes + tableEntryOffset(m_header, index), m_header.colorSize());
    return entry;
}

COLORREF DibView::colorAt(const BYTE* row, int x) const {
    if (m_header.isIndexed())
        return toColor(tableEntry(indexAt(row, x, m_header.biBitCount)));
    const size_t pixelSize = m_header.biBitCount / 8;
    // A 24-bit pixel fills only three of these four bytes; the highest has to be 0 already.
    DWORD pixel = 0;
    std::memcpy(&pixel, row + x * pixelSize, pixelSize);
    return RGB(channelOf(pixel, m_masks[0]), channelOf(pixel, m_masks[1]), channelOf(pixel, m_masks[2]));
}

void LockedDib::setTableEntry(unsigned index, COLORREF color) const {
    const DibHeader& header = m_view->header();
    const RGBQUAD entry = toTableEntry(color);
    if (index < header.colorCount())
        std::memcpy(m_lock.Get() + tableEntryOffset(header, index), &entry, header.colorSize());
}
