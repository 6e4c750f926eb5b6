#include "controls/color_images.h"

#include "resources/common_ids.h"

#include <tqui/color.h>

CImageList createColorImageList() {
    constexpr int kImageSize = 16;
    constexpr int kImageCount = kFirstSwatchImage + TqUI::kColorCount;
    CImageList images(ImageList_Create(kImageSize, kImageSize, ILC_COLOR24, kImageCount, 0));
    ImageList_Add(images, CBitmap::Load(IDB_COLOR_STRIP), nullptr);
    return images;
}
