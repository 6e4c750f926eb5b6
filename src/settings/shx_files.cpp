#include "settings/shx_files.h"

#include "util/byte_reader.h"
#include "util/directory_search.h"
#include "util/paths.h"

#include <fx/file.h>

namespace {

constexpr size_t kIndexEntrySize = 4;
constexpr size_t kMaxDefinitionSize = UINT16_MAX;
/// The signature, with the lowest and the highest shape number.
constexpr size_t kShapeFontHeaderSize = 28;
constexpr size_t kUnicodeFontSignatureSize = 25;
constexpr BYTE kMaxModes = 2;

/// The font information lies within this many bytes, so the megabytes of a big font need not be read.
constexpr size_t kBytesToExamine =
    kShapeFontHeaderSize + sizeof(int16_t) + INT16_MAX * kIndexEntrySize + kMaxDefinitionSize;

/// The definition with which a font begins: its name, its heights about the base line and its modes.
bool hasTextFontInformation(CByteReader& reader) {
    BYTE above = 0, below = 0, modes = 0;
    return reader.readZeroTerminated() && reader.read(above, below, modes) && above != 0 && below <= above &&
           modes <= kMaxModes;
}

/// An index of all shapes precedes their definitions. In a font, the first is shape 0, the font information.
bool isShapeFont(CByteReader reader) {
    int16_t shapeCount = 0;
    uint16_t firstShape = 0;
    return reader.skip(kShapeFontHeaderSize) && reader.read(shapeCount, firstShape) && shapeCount > 0 &&
           firstShape == 0 && reader.skip(shapeCount * kIndexEntrySize - sizeof firstShape) &&
           hasTextFontInformation(reader);
}

bool isUnicodeFont(CByteReader reader) {
    int32_t shapeCount = 0;
    uint16_t informationSize = 0;
    return reader.skip(kUnicodeFontSignatureSize) && reader.read(shapeCount, informationSize) &&
           shapeCount > 0 && shapeCount <= INT16_MAX && hasTextFontInformation(reader);
}

} // namespace

void listShxFiles(const char* directory, CStringArray& names, int kind) {
    if (kind > kShxOtherTitles)
        return;
    const CString folder = withTrailingBackslash(directory);
    for (const auto& entry : CDirectorySearch(folder + "*.SHX")) {
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_ARCHIVE) || isDirectoryEntry(entry))
            continue;
        const CString path = folder + entry.cFileName;
        const CString title = getFileBaseName(path);
        if (kind <= kShxPaths)
            names.push_back(path);
        else if (!fx::containsNoCase(names, title) && isShxTextFont(path) == (kind == kShxTextFontTitles))
            names.push_back(title);
    }
}

CStringArray listShxFilesIn(const CStringArray& folders, ShxListKind kind) {
    CStringArray names;
    for (const CString& folder : folders)
        listShxFiles(folder, names, kind);
    return names;
}

bool isShxTextFont(const char* path) try {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone))
        return false;
    std::vector<BYTE> start(kBytesToExamine);
    start.resize(file.Read(start.data(), start.size()));
    const CByteReader reader(start);
    return isShapeFont(reader) || isUnicodeFont(reader);
} catch (const CFileException&) {
    return false;
}
