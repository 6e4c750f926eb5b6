#include "imaging/dib_header.h"

#include <algorithm>
#include <cstring>

namespace {

/// A few bytes of run-length code can announce any size, so the bytes at hand set no limit there.
constexpr uint64_t kMaxDecodedSize = 64 << 20;

static_assert(sizeof(DibHeader) == 40 && offsetof(DibInfo, table) == offsetof(BITMAPINFO, bmiColors));

template <class T>
T readUnaligned(const void* address) {
    T value;
    std::memcpy(&value, address, sizeof value);
    return value;
}

} // namespace

DibHeader DibHeader::of(CSize size, WORD bitCount) {
    DibHeader header{};
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = size.cx;
    header.biHeight = size.cy;
    header.biPlanes = 1;
    header.biBitCount = bitCount;
    return header;
}

DibHeader DibHeader::read(const void* header) {
    if (readUnaligned<DWORD>(header) == sizeof(BITMAPINFOHEADER))
        return readUnaligned<DibHeader>(header);
    const auto core = readUnaligned<BITMAPCOREHEADER>(header);
    DibHeader widened = of({core.bcWidth, core.bcHeight}, core.bcBitCount);
    widened.biSize = core.bcSize;
    widened.biPlanes = core.bcPlanes;
    return widened;
}

std::optional<DibHeader> DibHeader::validated(const void* header, uint64_t available) {
    if (!header || available < sizeof(BITMAPCOREHEADER) || available < readUnaligned<DWORD>(header))
        return std::nullopt;
    const DibHeader found = read(header);
    if (!found.hasKnownFormat() || found.biWidth <= 0 || found.biHeight == 0 || found.rowSize() > kMaxDibSize)
        return std::nullopt;
    if (found.isRunLengthCoded() && (found.biHeight < 0 || found.biSizeImage == 0 ||
                                     found.rowSize() * found.rowCount() > kMaxDecodedSize))
        return std::nullopt;
    if (found.totalSize() > std::min(available, kMaxDibSize))
        return std::nullopt;
    return found;
}

WORD DibHeader::colorCount() const {
    if (biClrUsed != 0)
        return static_cast<WORD>(biClrUsed);
    return biBitCount == 1 || biBitCount == 4 || biBitCount == 8 ? 1 << biBitCount : 0;
}

uint64_t DibHeader::rowSize() const {
    const uint64_t bits = uint64_t{biPlanes} * biBitCount * static_cast<uint32_t>(biWidth);
    return (bits + 31) / 32 * 4;
}

uint64_t DibHeader::totalSize() const {
    return pixelOffset() + std::max<uint64_t>(pixelSize(), biSizeImage);
}

uint32_t DibHeader::rowCount() const {
    return static_cast<uint32_t>(std::abs(int64_t{biHeight}));
}

bool DibHeader::hasKnownFormat() const {
    if ((isCore() && biSize != sizeof(BITMAPCOREHEADER)) || biPlanes != 1 || colorCount() > kMaxDibColors)
        return false;
    switch (biBitCount) {
    case 1:
    case 24:
        return biCompression == BI_RGB;
    case 4:
        return biCompression == BI_RGB || biCompression == BI_RLE4;
    case 8:
        return biCompression == BI_RGB || biCompression == BI_RLE8;
    case 16:
    case 32:
        return biCompression == BI_RGB || biCompression == BI_BITFIELDS;
    default:
        return false;
    }
}
