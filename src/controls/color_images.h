// The small images of the lists that show layers and pens.
#pragma once

#include "util/dpi_scale.h"

#include <fx/common_controls.h>

constexpr int kBulbOffImage = 0;
constexpr int kBulbOnImage = 1;
constexpr int kFirstSwatchImage = 2;

/// The image that shows a colour index from 0 to 255.
constexpr int swatchImage(int colorIndex) {
    return kFirstSwatchImage + colorIndex;
}

constexpr int colorIndexOfSwatch(int image) {
    return image - kFirstSwatchImage;
}

/// The two bulbs and the 256 swatches, each of 16 x 16 pixels at 96 DPI and scaled by area at another.
CImageList createColorImageList(DpiScale scale = DpiScale());
