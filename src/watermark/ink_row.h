// Blending a row of rendered ink onto a row of the host's pixels.
#pragma once

#include <fx/api.h>

#include <span>

/// How ink mixes with the host's pixels: `keptWeight` 32nds of the host's colour stay, none over `keyColor`.
struct InkMix {
    unsigned keptWeight;
    COLORREF keyColor;
};

/// Whether a row of ink, 3 bytes a pixel, is pure white.
bool isBlankInkRow(std::span<const BYTE> ink);

/// Blends each ink pixel that is not pure white onto the host's pixel at the same place, or, when `mirrored`,
/// at the same place from the other end. Ink has 3 bytes a pixel (blue, green, red); the host 3 or 4, whose
/// fourth byte becomes 0 where ink lands and stays elsewhere. Both rows hold the same number of pixels. The
/// ink is left white, ready to be drawn on again.
void blendInkRow(std::span<BYTE> ink, std::span<BYTE> host, int hostPixelBytes, bool mirrored, InkMix mix);
