// What the user chooses when saving a view as a picture, and where that is kept between runs.
#pragma once

#include <fx/string.h>

/// In the order of the file types in the dialog's filter, which count from 1.
enum class RasterFormat { bmp = 1, jpg, gif, pcx, png, tif, tga, wmf };

/// The format nearest to a file type's number.
RasterFormat rasterFormatOf(DWORD filterIndex);
/// The name with the format's extension in place of its own. An empty name stays empty.
CString withRasterExtension(const CString& fileName, RasterFormat format);

/// In the order of the dialog's list.
enum class SaveArea { display, window, extents, layout };

struct RasterOptions {
    static constexpr int kLowestQuality = 1;
    static constexpr int kHighestQuality = 10;
    static constexpr int kMaxLineStep = 9;

    /// A missing value gives its default, and one out of range the nearest that is allowed.
    static RasterOptions load();
    /// Without `withScale`, the stored scale stays.
    void save(bool withScale) const;

    RasterFormat format = RasterFormat::bmp;
    SaveArea area = SaveArea::display;
    bool includeMask = false;
    int jpegQuality = kHighestQuality;
    bool constrainProportion = true;
    /// The size comes from `scale` instead of being typed.
    bool useScale = false;
    /// By how many steps lines are thickened.
    int lineStep = 0;
    double scale = 1;
};
