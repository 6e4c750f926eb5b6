#include "watermark/ink_row.h"

#include "imaging/dib_surface.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t kInkBytes = 3;
/// Sixteen ink pixels fill three vector registers exactly.
constexpr size_t kGroupPixels = 16;
constexpr size_t kGroupRegisters = 3;
constexpr int kRegisterBytes = 16;
// The loops over a group's registers are unrolled below, which keeps the group in registers and makes every
// shift of its 48-bit masks a constant one; the 32-bit build would otherwise keep both on the stack.
/// Sixteen pixels of 3 bytes.
struct Group {
    __m128i part[kGroupRegisters];
};

bool isBlank(const BYTE* ink) {
    return (ink[0] & ink[1] & ink[2]) == 0xFF;
}

Group loadGroup(const BYTE* pixels) {
    Group group;
#pragma GCC unroll 3
    for (size_t i = 0; i < kGroupRegisters; ++i)
        group.part[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i * kRegisterBytes));
    return group;
}

/// One test for sixteen pixels, since most of a page is blank.
bool isBlankGroup(const BYTE* ink) {
    const Group group = loadGroup(ink);
    const __m128i all = _mm_and_si128(_mm_and_si128(group.part[0], group.part[1]), group.part[2]);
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

/// `blendChannel` in each 16-bit lane, as ink + weight * (host - ink) / 32: the product fits 16 bits with its
/// sign, and the arithmetic shift rounds down as the division of the sum does.
__m128i mixLanes(__m128i weight, __m128i host, __m128i ink) {
    return _mm_add_epi16(ink, _mm_srai_epi16(_mm_mullo_epi16(weight, _mm_sub_epi16(host, ink)), 5));
}

/// `blendChannel` in each byte, with the weights of the low eight bytes and of the high eight in 16-bit
/// lanes.
__m128i mixBytes(__m128i lowWeights, __m128i highWeights, __m128i host, __m128i ink) {
    const __m128i zero = _mm_setzero_si128();
    return _mm_packus_epi16(
        mixLanes(lowWeights, _mm_unpacklo_epi8(host, zero), _mm_unpacklo_epi8(ink, zero)),
        mixLanes(highWeights, _mm_unpackhi_epi8(host, zero), _mm_unpackhi_epi8(ink, zero)));
}

/// `blendChannel` in each byte, with a weight in each byte.
__m128i mixBytes(__m128i weights, __m128i host, __m128i ink) {
    const __m128i zero = _mm_setzero_si128();
    return mixBytes(_mm_unpacklo_epi8(weights, zero), _mm_unpackhi_epi8(weights, zero), host, ink);
}

__m128i select(__m128i mask, __m128i ifSet, __m128i ifClear) {
    return _mm_or_si128(_mm_and_si128(mask, ifSet), _mm_andnot_si128(mask, ifClear));
}

/// The pixels of `blendPixel` sixteen at a time on a host of 3 bytes a pixel, where ink and host have the
/// same layout. Which pixels are blank or of the key colour is worked out on a bit for each of the 48 bytes.
class GroupBlend {
public:
    explicit GroupBlend(InkMix mix)
        : m_weight(_mm_set1_epi8(static_cast<char>(mix.keptWeight))), m_hasKey(mix.keyColor >> 24 == 0) {
        const BYTE key[kInkBytes] = {GetBValue(mix.keyColor), GetGValue(mix.keyColor),
                                     GetRValue(mix.keyColor)};
        alignas(16) BYTE pattern[kGroupRegisters * kRegisterBytes];
        for (size_t i = 0; i < std::size(pattern); ++i)
            pattern[i] = key[i % kInkBytes];
        m_key = loadGroup(pattern);
    }

    void operator()(const BYTE* inkPixels, BYTE* hostPixels) const {
        const Group ink = loadGroup(inkPixels), host = loadGroup(hostPixels);
        const uint64_t blank = wholePixels(bytesEqual(ink, {{m_white, m_white, m_white}}));
        const uint64_t keyed = m_hasKey ? wholePixels(bytesEqual(host, m_key)) : 0;
#pragma GCC unroll 3
        for (size_t i = 0; i < kGroupRegisters; ++i) {
            __m128i result;
            if (keyed == kAllBytes) {
                // Over the key colour alone, ink keeps its own colour.
                result = blank ? select(byteMask(blank, i), host.part[i], ink.part[i]) : ink.part[i];
            } else if (!(blank | keyed)) {
                result = mixBytes(m_weightLanes, m_weightLanes, host.part[i], ink.part[i]);
            } else {
                // Blank ink keeps all of the host's colour, and ink over the key colour none of it.
                __m128i weight = keyed ? _mm_andnot_si128(byteMask(keyed, i), m_weight) : m_weight;
                if (blank)
                    weight = _mm_max_epu8(weight, _mm_and_si128(byteMask(blank, i), m_fullWeight));
                result = mixBytes(weight, host.part[i], ink.part[i]);
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(hostPixels + i * kRegisterBytes), result);
        }
    }

private:
    /// The first byte of each pixel, and every byte.
    static constexpr uint64_t kPixelStarts = 0x249249249249, kAllBytes = 0xFFFFFFFFFFFF;

    /// A bit for each byte of the group that equals the pattern's.
    static uint64_t bytesEqual(const Group& group, const Group& pattern) {
        uint64_t bits = 0;
#pragma GCC unroll 3
        for (size_t i = 0; i < kGroupRegisters; ++i)
            bits |= uint64_t{static_cast<uint16_t>(
                        _mm_movemask_epi8(_mm_cmpeq_epi8(group.part[i], pattern.part[i])))}
                    << (i * kRegisterBytes);
        return bits;
    }

    /// The bits of the pixels whose three bytes all have theirs.
    static uint64_t wholePixels(uint64_t bytes) {
        if (bytes == 0 || bytes == kAllBytes)
            return bytes;
        const uint64_t starts = bytes & bytes >> 1 & bytes >> 2 & kPixelStarts;
        return starts | starts << 1 | starts << 2;
    }

    /// The 16 bits of one register as bytes of all ones or zeros.
    static __m128i byteMask(uint64_t bits, size_t index) {
        const auto part = static_cast<int>(bits >> (index * kRegisterBytes) & 0xFFFF);
        __m128i spread = _mm_cvtsi32_si128(part);
        spread = _mm_unpacklo_epi8(spread, spread);
        spread = _mm_unpacklo_epi16(spread, spread);
        // The low byte in the first eight bytes, the high one in the last eight.
        spread = _mm_shuffle_epi32(spread, _MM_SHUFFLE(1, 1, 0, 0));
        const __m128i bit = _mm_set_epi8(-128, 64, 32, 16, 8, 4, 2, 1, -128, 64, 32, 16, 8, 4, 2, 1);
        return _mm_cmpeq_epi8(_mm_and_si128(spread, bit), bit);
    }

    __m128i m_weight;
    __m128i m_weightLanes = _mm_unpacklo_epi8(m_weight, _mm_setzero_si128());
    __m128i m_fullWeight = _mm_set1_epi8(kFullWeight);
    __m128i m_white = _mm_set1_epi8(-1);
    Group m_key;
    bool m_hasKey;
};

/// Four pixels of 3 bytes, each in the low bytes of a 32-bit lane; the byte above is the next pixel's first,
/// so a fifth pixel has to follow.
__m128i loadTriples(const BYTE* pixels) {
    const auto lane = [pixels](size_t index) {
        int32_t value;
        std::memcpy(&value, pixels + index * kInkBytes, sizeof value);
        return _mm_cvtsi32_si128(value);
    };
    return _mm_unpacklo_epi64(_mm_unpacklo_epi32(lane(0), lane(1)), _mm_unpacklo_epi32(lane(2), lane(3)));
}

/// The pixels of `blendPixel` four at a time on a host of 4 bytes a pixel, where a fifth ink pixel follows.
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
        const __m128i host = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hostPixels));
        const __m128i isKey = _mm_cmpeq_epi32(_mm_and_si128(host, m_color), m_key);
        const __m128i weight = _mm_andnot_si128(isKey, m_weight);
        const __m128i weights = _mm_or_si128(weight, _mm_slli_epi32(weight, 8));
        // The fourth byte of a blended pixel becomes 0.
        const __m128i mixed =
            _mm_and_si128(mixBytes(_mm_or_si128(weights, _mm_slli_epi32(weights, 16)), host, ink), m_color);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(hostPixels), select(blank, host, mixed));
    }

private:
    __m128i m_weight;
    __m128i m_key;
    __m128i m_color = _mm_set1_epi32(0xFFFFFF);
};

void whitenGroup(BYTE* ink) {
#pragma GCC unroll 3
    for (size_t i = 0; i < kGroupRegisters; ++i)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(ink + i * kRegisterBytes), _mm_set1_epi8(-1));
}

template <size_t kHostBytes>
void blendRow(BYTE* ink, BYTE* host, size_t width, bool mirrored, InkMix mix) {
    if (mirrored) {
        for (size_t x = 0; x < width; ++x)
            blendPixel<kHostBytes>(ink + x * kInkBytes, host + (width - 1 - x) * kHostBytes, mix);
        std::memset(ink, 0xFF, width * kInkBytes);
        return;
    }
    const std::conditional_t<kHostBytes == 3, GroupBlend, QuadBlend> blend(mix);
    size_t x = 0;
    // The last group needs a pixel after it.
    for (; x + kGroupPixels < width; x += kGroupPixels) {
        BYTE* const group = ink + x * kInkBytes;
        if (isBlankGroup(group))
            continue;
        if constexpr (kHostBytes == 3)
            blend(group, host + x * kHostBytes);
        else
            for (size_t quad = x; quad < x + kGroupPixels; quad += 4)
                blend(ink + quad * kInkBytes, host + quad * kHostBytes);
        whitenGroup(group);
    }
    for (; x < width; ++x) {
        blendPixel<kHostBytes>(ink + x * kInkBytes, host + x * kHostBytes, mix);
        std::memset(ink + x * kInkBytes, 0xFF, kInkBytes);
    }
}

} // namespace

bool isBlankInkRow(std::span<const BYTE> ink) {
    size_t offset = 0;
    for (; offset + kGroupPixels * kInkBytes <= ink.size(); offset += kGroupPixels * kInkBytes)
        if (!isBlankGroup(ink.data() + offset))
            return false;
    return std::all_of(ink.begin() + offset, ink.end(), [](BYTE value) { return value == 0xFF; });
}

void blendInkRow(std::span<BYTE> ink, std::span<BYTE> host, int hostPixelBytes, bool mirrored, InkMix mix) {
    const size_t width = ink.size() / kInkBytes;
    if (hostPixelBytes == 3)
        blendRow<3>(ink.data(), host.data(), width, mirrored, mix);
    else
        blendRow<4>(ink.data(), host.data(), width, mirrored, mix);
}
