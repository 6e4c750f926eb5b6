#include "controls/color_images.h"

#include "imaging/area_scaling.h"
#include "resources/common_ids.h"

#include <tqui/color.h>

CImageList createColorImageList(DpiScale scale) {
    constexpr int kImageSize = 16;
    constexpr int kImageCount = kFirstSwatchImage + TqUI::kColorCount;
    // The strip scales as a whole: at a whole number of pixels an image, no image takes from its neighbour.
    const int side = scale(kImageSize);
    CImageList images(ImageList_Create(side, side, ILC_COLOR24, kImageCount, 0));
    ImageList_Add(images, scaledBitmap(CBitmap::Load(IDB_COLOR_STRIP), {side * kImageCount, side}), nullptr);
    return images;
}
