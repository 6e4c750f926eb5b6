#include "imaging/dib_file.h"

#include "util/byte_reader.h"
#include "util/whole_file.h"

namespace {

constexpr WORD kBitmapFileType = MAKEWORD('B', 'M');

static_assert(sizeof(BITMAPFILEHEADER) == 14);

/// Where the pixels start, counted from the file header: at its pixel offset when that lies within the file
/// and not before the end of the colour table, else right behind the table, where writers that ignore the
/// offset put them.
uint64_t pixelStart(const BITMAPFILEHEADER& fileHeader, const DibHeader& header, uint64_t fileLength) {
    const uint64_t behindTable = sizeof fileHeader + header.pixelOffset();
    const uint64_t offset = fileHeader.bfOffBits;
    return offset >= behindTable && offset < fileLength ? offset : behindTable;
}

PackedDib readImage(CFile& file) {
    const uint64_t start = file.GetPosition();
    BITMAPFILEHEADER fileHeader;
    DibInfo info;
    file.ReadExactly(&fileHeader, sizeof fileHeader);
    file.ReadExactly(&info.header, sizeof info.header);

    // The file's length counts, not the size in its header, which many writers get wrong.
    DibHeader& header = info.header;
    if (fileHeader.bfType != kBitmapFileType || header.isCore() ||
        !DibHeader::validated(&header, file.GetLength() - start - sizeof fileHeader))
        return {};
    if (header.biClrUsed == 0)
        header.biClrUsed = header.colorCount();
    if (header.biSizeImage == 0)
        header.biSizeImage = static_cast<DWORD>(header.pixelSize());
    file.ReadExactly(info.table, header.tableSize());

    file.Seek(start + pixelStart(fileHeader, header, file.GetLength() - start), CFile::begin);
    PackedDib dib = dibAllocate(info);
    const LockedDib image(dib);
    if (!image)
        return {};
    file.ReadExactly(image.pixels(), header.totalSize() - header.pixelOffset());
    return dib;
}

} // namespace

PackedDib dibReadImage(CFile& file) {
    try {
        return readImage(file);
    } catch (const CException&) {
        return {};
    }
}

bool dibWriteImage(HGLOBAL dib, CFile& file) {
    const LockedDib image(dib);
    if (!image || image->header().isCore())
        return false;
    const auto pixelOffset = static_cast<DWORD>(image->header().pixelOffset());
    const auto pixelSize = static_cast<DWORD>(image->header().pixelSize());
    image.infoHeader()->biSizeImage = pixelSize;

    BITMAPFILEHEADER fileHeader{};
    fileHeader.bfType = kBitmapFileType;
    fileHeader.bfOffBits = sizeof fileHeader + pixelOffset;
    fileHeader.bfSize = fileHeader.bfOffBits + pixelSize;
    try {
        file.Write(&fileHeader, sizeof fileHeader);
        file.Write(image.infoHeader(), pixelOffset + pixelSize);
        return true;
    } catch (const CException&) {
        return false;
    }
}

std::span<const BYTE> skipBitmapFileHeader(std::span<const BYTE> fileImage) {
    if (fileImage.size() < sizeof(BITMAPFILEHEADER) ||
        MAKEWORD(fileImage[0], fileImage[1]) != kBitmapFileType)
        return {};
    return fileImage.subspan(sizeof(BITMAPFILEHEADER));
}

PackedDib dibFromFileImage(std::span<const BYTE> fileImage) {
    CByteReader reader(fileImage);
    BITMAPFILEHEADER fileHeader;
    if (!reader.read(fileHeader) || fileHeader.bfType != kBitmapFileType)
        return {};
    const std::span<const BYTE> dib = fileImage.subspan(reader.position());
    const auto header = DibHeader::validated(dib.data(), dib.size());
    if (!header)
        return {};
    const uint64_t pixels = pixelStart(fileHeader, *header, fileImage.size());
    if (pixels == sizeof fileHeader + header->pixelOffset())
        return dibFromBytes(dib);

    // The header and the table, joined to the pixels.
    const auto headerAndTable = reader.readBytes(header->pixelOffset());
    const auto pixelBytes = headerAndTable && reader.skip(pixels - reader.position())
                                ? reader.readBytes(header->totalSize() - header->pixelOffset())
                                : std::nullopt;
    if (!pixelBytes)
        return {};
    std::vector<BYTE> joined(headerAndTable->begin(), headerAndTable->end());
    joined.insert(joined.end(), pixelBytes->begin(), pixelBytes->end());
    return dibFromBytes(joined);
}

PackedDib dibReadFile(HANDLE file) {
    CFile borrowed(file);
    const fx::ScopeExit giveBack([&] { borrowed.Detach(); });
    return dibReadImage(borrowed);
}

PackedDib dibLoadFile(const char* path) {
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    const fx::ScopeExit showArrow([] { SetCursor(LoadCursorA(nullptr, IDC_ARROW)); });
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return {};
    return dibReadImage(file);
}

bool dibSaveFile(HGLOBAL dib, const char* path) {
    CMemFile fileImage;
    return dibWriteImage(dib, fileImage) && replaceFile(path, fileImage.GetBytes());
}
