#include "printing/raster_options.h"

#include "settings/registry_root.h"
#include "util/paths.h"

#include <fx/registry.h>

#include <algorithm>

namespace {

constexpr const char* kExtensions[] = {".bmp", ".jpg", ".gif", ".pcx", ".png", ".tif", ".tga", ".wmf"};

constexpr const char* kKey = "Option\\save2bmp";
constexpr const char* kFormatValue = "BitmapFormat";
constexpr const char* kAreaValue = "SaveArea";
constexpr const char* kScaleValue = "Scale";

constexpr std::pair<const char*, bool RasterOptions::*> kFlags[] = {
    {"IncludeMask", &RasterOptions::includeMask},
    {"ConstrainProportion", &RasterOptions::constrainProportion},
    {"InputScaleDirectly", &RasterOptions::useScale},
};

struct NumberValue {
    const char* name;
    int RasterOptions::*field;
    DWORD lowest;
    DWORD highest;
};

constexpr NumberValue kNumbers[] = {
    {"JpegCompress", &RasterOptions::jpegQuality, RasterOptions::kLowestQuality,
     RasterOptions::kHighestQuality},
    {"LineIncSize", &RasterOptions::lineStep, 0, RasterOptions::kMaxLineStep},
};

SaveArea saveAreaOf(DWORD stored) {
    return stored > static_cast<DWORD>(SaveArea::layout) ? SaveArea::extents : static_cast<SaveArea>(stored);
}

} // namespace

RasterFormat rasterFormatOf(DWORD filterIndex) {
    return static_cast<RasterFormat>(std::clamp<DWORD>(filterIndex, 1, std::size(kExtensions)));
}

CString withRasterExtension(const CString& fileName, RasterFormat format) {
    if (getFileNameWithExt(fileName).IsEmpty())
        return fileName;
    return changeFileExt(fileName, kExtensions[static_cast<int>(format) - 1]);
}

RasterOptions RasterOptions::load() {
    const CRegKey key = CRegKey::open(g_registryRoot + kKey);
    RasterOptions options;
    if (const auto stored = key.readDword(kFormatValue))
        options.format = rasterFormatOf(*stored);
    if (const auto stored = key.readDword(kAreaValue))
        options.area = saveAreaOf(*stored);
    for (const auto& [name, flag] : kFlags)
        options.*flag = key.readBool(name).value_or(options.*flag);
    for (const auto& [name, field, lowest, highest] : kNumbers)
        if (const auto stored = key.readDword(name))
            options.*field = static_cast<int>(std::clamp(*stored, lowest, highest));
    if (const double stored = key.readDouble(kScaleValue).value_or(0); stored > 0)
        options.scale = stored;
    return options;
}

void RasterOptions::save(bool withScale) const {
    const CRegKey key = CRegKey::create(g_registryRoot + kKey);
    key.writeDword(kFormatValue, static_cast<DWORD>(format));
    key.writeDword(kAreaValue, static_cast<DWORD>(area));
    for (const auto& [name, flag] : kFlags)
        key.writeBool(name, this->*flag);
    for (const NumberValue& number : kNumbers)
        key.writeDword(number.name, this->*number.field);
    if (withScale)
        key.writeDouble(kScaleValue, scale);
}
