#include "watermark/ink_row.h"

#include "imaging/dib_surface.h"

#include <emmintrin.h>

#include <algorithm>

namespace {

constexpr size_t kInkBytes = 3;
/// Sixteen ink pixels fill three vector registers exactly.
constexpr size_t kGroupPixels = 16;

bool isBlank(const BYTE* ink) {
    return (ink[0] & ink[1] & ink[2]) == 0xFF;
}

/// One test for sixteen pixels, since most of a page is blank.
bool isBlankGroup(const BYTE* ink) {
    const auto load = [ink](size_t offset) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(ink + offset));
    };
    const __m128i all = _mm_and_si128(_mm_and_si128(load(0), load(16)), load(32));
    return _mm_movemask_epi8(_mm_cmpeq_epi8(all, _mm_set1_epi8(-1))) == 0xFFFF;
}

template <size_t kHostBytes>
void blendPixel(const BYTE* ink, BYTE* host, InkMix mix) {
    if (isBlank(ink))
        return;
    const unsigned kept = RGB(host[2], host[1], host[0]) == mix.keyColor ? 0 : mix.keptWeight;
    for (size_t channel = 0; channel < kInkBytes; ++channel)
        host[channel] = blendChannel(host[channel], ink[channel], kept);
    if constexpr (kHostBytes == 4)
        host[3] = 0;
}

template <size_t kHostBytes>
void blendRow(const BYTE* ink, BYTE* host, size_t width, bool mirrored, InkMix mix) {
    if (mirrored) {
        for (size_t x = 0; x < width; ++x)
            blendPixel<kHostBytes>(ink + x * kInkBytes, host + (width - 1 - x) * kHostBytes, mix);
        return;
    }
    size_t x = 0;
    for (; x + kGroupPixels <= width; x += kGroupPixels)
        if (!isBlankGroup(ink + x * kInkBytes))
            for (size_t end = x + kGroupPixels, pixel = x; pixel < end; ++pixel)
                blendPixel<kHostBytes>(ink + pixel * kInkBytes, host + pixel * kHostBytes, mix);
    for (; x < width; ++x)
        blendPixel<kHostBytes>(ink + x * kInkBytes, host + x * kHostBytes, mix);
}

} // namespace

bool isBlankInkRow(std::span<const BYTE> ink) {
    size_t offset = 0;
    for (; offset + kGroupPixels * kInkBytes <= ink.size(); offset += kGroupPixels * kInkBytes)
        if (!isBlankGroup(ink.data() + offset))
            return false;
    return std::all_of(ink.begin() + offset, ink.end(), [](BYTE value) { return value == 0xFF; });
}

void blendInkRow(std::span<const BYTE> ink, std::span<BYTE> host, int hostPixelBytes, bool mirrored,
                 InkMix mix) {
    const size_t width = ink.size() / kInkBytes;
    if (hostPixelBytes == 3)
        blendRow<3>(ink.data(), host.data(), width, mirrored, mix);
    else
        blendRow<4>(ink.data(), host.data(), width, mirrored, mix);
}
