#include "watermark/ink_row.h"

#include "imaging/dib_surface.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstring>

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

/// Four pixels of 3 bytes, each in the low bytes of a 32-bit lane, with the first byte of the next pixel
/// above them; so a fifth pixel has to follow.
__m128i loadTriples(const BYTE* pixels) {
    const auto lane = [pixels](size_t index) {
        int32_t value;
        std::memcpy(&value, pixels + index * kInkBytes, sizeof value);
        return _mm_cvtsi32_si128(value);
    };
    return _mm_unpacklo_epi64(_mm_unpacklo_epi32(lane(0), lane(1)), _mm_unpacklo_epi32(lane(2), lane(3)));
}

/// Writes the lanes in order, so that the byte that each puts above its pixel is overwritten by the next.
void storeTriples(BYTE* pixels, __m128i values) {
    for (size_t lane = 0; lane < 4; ++lane, values = _mm_srli_si128(values, 4)) {
        const int32_t value = _mm_cvtsi128_si32(values);
        std::memcpy(pixels + lane * kInkBytes, &value, sizeof value);
    }
}

/// The pixels of `blendPixel` four at a time, in 16-bit lanes, where a fifth pixel follows.
template <size_t kHostBytes>
class QuadBlend {
public:
    explicit QuadBlend(InkMix mix)
        : m_weight(_mm_set1_epi32(static_cast<int>(mix.keptWeight))),
          // A key colour that is no RGB value matches no pixel, and no masked pixel is all ones.
          m_key(_mm_set1_epi32(mix.keyColor >> 24
                                   ? -1
                                   : static_cast<int>(GetBValue(mix.keyColor) | GetGValue(mix.keyColor) << 8 |
                                                      GetRValue(mix.keyColor) << 16))) {}

    void operator()(const BYTE* inkPixels, BYTE* hostPixels) const {
        const __m128i ink = _mm_and_si128(loadTriples(inkPixels), m_color);
        const __m128i blank = _mm_cmpeq_epi32(ink, m_color);
        if (_mm_movemask_epi8(blank) == 0xFFFF)
            return;
        const __m128i host = kHostBytes == 3 ? loadTriples(hostPixels)
                                             : _mm_loadu_si128(reinterpret_cast<const __m128i*>(hostPixels));
        const __m128i isKey = _mm_cmpeq_epi32(_mm_and_si128(host, m_color), m_key);
        const __m128i weight = _mm_andnot_si128(isKey, m_weight);
        const __m128i weights = _mm_or_si128(weight, _mm_slli_epi32(weight, 16));
        const __m128i zero = _mm_setzero_si128();
        const __m128i mixed =
            _mm_packus_epi16(mix(_mm_unpacklo_epi32(weights, weights), _mm_unpacklo_epi8(host, zero),
                                 _mm_unpacklo_epi8(ink, zero)),
                             mix(_mm_unpackhi_epi32(weights, weights), _mm_unpackhi_epi8(host, zero),
                                 _mm_unpackhi_epi8(ink, zero)));
        // Above the colour: 0 for a fourth byte, the next pixel's own byte for 3 bytes a pixel.
        const __m128i above = kHostBytes == 3 ? _mm_andnot_si128(m_color, host) : zero;
        const __m128i blended = _mm_or_si128(_mm_and_si128(mixed, m_color), above);
        const __m128i result = _mm_or_si128(_mm_and_si128(blank, host), _mm_andnot_si128(blank, blended));
        if constexpr (kHostBytes == 3)
            storeTriples(hostPixels, result);
        else
            _mm_storeu_si128(reinterpret_cast<__m128i*>(hostPixels), result);
    }

private:
    /// `blendChannel` in each 16-bit lane.
    static __m128i mix(__m128i weight, __m128i host, __m128i ink) {
        const __m128i inkWeight = _mm_sub_epi16(_mm_set1_epi16(kFullWeight), weight);
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(weight, host), _mm_mullo_epi16(inkWeight, ink)),
                              5);
    }

    __m128i m_weight;
    __m128i m_key;
    __m128i m_color = _mm_set1_epi32(0xFFFFFF);
};

template <size_t kHostBytes>
void blendRow(const BYTE* ink, BYTE* host, size_t width, bool mirrored, InkMix mix) {
    if (mirrored) {
        for (size_t x = 0; x < width; ++x)
            blendPixel<kHostBytes>(ink + x * kInkBytes, host + (width - 1 - x) * kHostBytes, mix);
        return;
    }
    const QuadBlend<kHostBytes> blendQuad(mix);
    size_t x = 0;
    // The last group needs a pixel after it.
    for (; x + kGroupPixels < width; x += kGroupPixels)
        if (!isBlankGroup(ink + x * kInkBytes))
            for (size_t quad = x; quad < x + kGroupPixels; quad += 4)
                blendQuad(ink + quad * kInkBytes, host + quad * kHostBytes);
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
