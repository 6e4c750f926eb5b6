#include "imaging/dib_file.h"

#include "util/whole_file.h"

namespace {

constexpr WORD kBitmapFileType = MAKEWORD('B', 'M');

static_assert(sizeof(BITMAPFILEHEADER) == 14);

PackedDib readImage(CFile& file, PixelPosition pixelPosition) {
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

    if (pixelPosition == PixelPosition::atPixelOffset && fileHeader.bfOffBits != 0)
        file.Seek(start + fileHeader.bfOffBits, CFile::begin);
    PackedDib dib = dibAllocate(info);
    const LockedDib image(dib);
    if (!image)
        return {};
    file.ReadExactly(image.pixels(), header.totalSize() - header.pixelOffset());
    return dib;
}

} // namespace

PackedDib dibReadImage(CFile& file, PixelPosition pixelPosition) {
    try {
        return readImage(file, pixelPosition);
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

PackedDib dibReadFile(HANDLE file) {
    CFile borrowed(file);
    const fx::ScopeExit giveBack([&] { borrowed.Detach(); });
    return dibReadImage(borrowed, PixelPosition::atPixelOffset);
}

PackedDib dibLoadFile(const char* path) {
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    const fx::ScopeExit showArrow([] { SetCursor(LoadCursorA(nullptr, IDC_ARROW)); });
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return {};
    return dibReadImage(file, PixelPosition::atPixelOffset);
}

bool dibSaveFile(HGLOBAL dib, const char* path) {
    CMemFile fileImage;
    return dibWriteImage(dib, fileImage) && replaceFile(path, fileImage.GetBytes());
}
