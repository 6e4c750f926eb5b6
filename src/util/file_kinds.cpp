#include "util/file_kinds.h"

#include "util/paths.h"

namespace {

constexpr std::pair<const char*, FileKind> kKinds[] = {
    {".dwg", kDwgFile},   {".dxf", kDxfFile},    {".dwt", kDwtFile},   {".bmp", kImageFile},
    {".jpg", kImageFile}, {".jpeg", kImageFile}, {".tif", kImageFile}, {".tiff", kImageFile},
    {".rle", kImageFile}, {".dib", kImageFile},  {".pcx", kImageFile}, {".pct", kImageFile},
    {".png", kImageFile}, {".tga", kImageFile},  {".shx", kShxFile},   {".ttf", kTtfFile},
    {".ttc", kTtcFile},   {".pc3", kPc3File},    {".stb", kStbFile},   {".fmp", kFmpFile},
};

} // namespace

FileKind getFileKindByExt(const CString& extension) {
    for (const auto& [known, kind] : kKinds)
        if (extension.EqualsNoCase(known))
            return kind;
    return kOtherFile;
}

int compareFilePaths(const CString& left, const CString& right) {
    if (const int order = getFileKindByExt(getFileExt(left)) - getFileKindByExt(getFileExt(right)))
        return order;
    for (const auto part : {getFileExt, getFileBaseName, getFileDriveDir})
        if (const int order = part(left).CompareNoCase(part(right)))
            return order;
    return 0;
}
