#include "imaging/packed_dib.h"

#include <algorithm>
#include <cstring>

namespace {

/// A source row becomes a target column, which touches a cache line for each pixel. Going through the image
/// in squares of this side uses those lines up while they are still in the cache.
constexpr int kTileSide = 64;

/// Moves one pixel into a target row that started out zero.
template <unsigned kBitCount>
void movePixel(const BYTE* sourceRow, size_t sourceX, BYTE* targetRow, size_t targetX) {
    if constexpr (kBitCount >= 8) {
        constexpr size_t kBytes = kBitCount / 8;
        std::memcpy(targetRow + targetX * kBytes, sourceRow + sourceX * kBytes, kBytes);
    } else {
        constexpr size_t kPerByte = 8 / kBitCount;
        targetRow[targetX / kPerByte] |= indexAt(sourceRow, sourceX, kBitCount)
                                         << (8 - kBitCount * (targetX % kPerByte + 1));
    }
}

template <unsigned kBitCount>
void turnPixels(const DibView& source, const LockedDib& target) {
    const CSize size = source.header().size();
    const auto sourceRowSize = static_cast<ptrdiff_t>(source.header().rowSize());
    const ptrdiff_t sourceStep = source.header().biHeight < 0 ? sourceRowSize : -sourceRowSize;
    const BYTE* const sourceTop = source.row(0);
    const auto targetRowSize = static_cast<size_t>(target->header().rowSize());
    BYTE* const targetBottom = target.pixels();

    // Column x of the source, read downwards, is row x of the target counted from the bottom.
    for (int left = 0, right; left < size.cx; left = right) {
        right = left + std::min<int>(kTileSide, size.cx - left);
        for (int top = 0, bottom; top < size.cy; top = bottom) {
            bottom = top + std::min<int>(kTileSide, size.cy - top);
            for (int x = left; x < right; ++x)
                for (int y = top; y < bottom; ++y)
                    movePixel<kBitCount>(sourceTop + y * sourceStep, x, targetBottom + x * targetRowSize, y);
        }
    }
}

auto pixelTurner(WORD bitCount) {
    switch (bitCount) {
    case 1:
        return turnPixels<1>;
    case 4:
        return turnPixels<4>;
    case 8:
        return turnPixels<8>;
    case 16:
        return turnPixels<16>;
    case 24:
        return turnPixels<24>;
    default:
        return turnPixels<32>;
    }
}

} // namespace

PackedDib rotateDib90(HGLOBAL dib) {
    const CWaitCursor waiting;
    const LockedDib source(dib);
    if (!source)
        return {};
    if (source->header().isRunLengthCoded())
        return rotateDib90(dibFromDibSection(dibToDibSection(dib)));

    const CSize size = source->header().size();
    DibInfo info = source->info();
    info.header.biWidth = size.cy;
    info.header.biHeight = size.cx;
    info.header.biSizeImage = static_cast<DWORD>(info.header.pixelSize());
    PackedDib turned = dibAllocate(info);
    if (const LockedDib target{turned})
        pixelTurner(info.header.biBitCount)(*source, target);
    return turned;
}
