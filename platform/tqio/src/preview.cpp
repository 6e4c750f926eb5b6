// The preview picture of a DXF file: the packed bitmap in its THUMBNAILIMAGE section.
#include "dxf_reader.h"

#include <fx/string.h>

#include <charconv>
#include <cstring>

namespace tqio {

namespace {

constexpr WORD kBmpSignature = 0x4D42;

// Takes the first record in the section and decodes the hexadecimal digits of its 310 groups. A
// file without the section gives no bytes, which pixelOffset then turns down.
std::vector<BYTE> readThumbnail(CFile& file) {
    DxfReader reader(file);
    const DxfRecord* record = reader.next();
    while (record && reader.section() != "THUMBNAILIMAGE")
        record = reader.next();
    if (!record)
        return {};

    // The groups are joined before decoding, so a pair of digits may be split between two of them.
    std::string digits;
    for (const auto& [code, value] : record->groups)
        if (code == 310)
            digits += value;

    // An odd digit at the end is dropped.
    std::vector<BYTE> bytes(digits.size() / 2);
    for (size_t index = 0; index < bytes.size(); ++index) {
        const char* pair = &digits[2 * index];
        // Comparing the end refuses a pair like "4G", of which only the first digit would be
        // parsed.
        if (std::from_chars(pair, pair + 2, bytes[index], 16).ptr != pair + 2)
            throw FormatError("The preview is damaged.");
    }
    return bytes;
}

/// Where the pixels of a packed bitmap start; nothing unless it is uncompressed and complete. Callers go by
/// the header, so one that promises more than there is must not reach them.
std::optional<DWORD> pixelOffset(std::span<const BYTE> bitmap) {
    BITMAPINFOHEADER header;
    if (bitmap.size() < sizeof header)
        return std::nullopt;
    // Copied because the bytes need not be aligned for the header.
    std::memcpy(&header, bitmap.data(), sizeof header);

    const int bits = header.biBitCount;
    const bool knownDepth = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    if (header.biSize != sizeof header || header.biCompression != BI_RGB || !knownDepth ||
        header.biWidth <= 0 || header.biHeight <= 0)
        return std::nullopt;

    // Up to 8 bits, a count of 0 means a full colour table: 8 bits have 256 colours of 4 bytes, so
    // the pixels start at 40 + 1024 = 1064.
    const uint64_t colors = header.biClrUsed != 0 || bits > 8 ? header.biClrUsed : 1u << bits;
    const uint64_t offset = sizeof header + colors * sizeof(RGBQUAD);
    // Rows are padded to 4 bytes: 10 pixels of 24 bits take 30 bytes, stored as 32.
    const uint64_t rowSize = (static_cast<uint64_t>(header.biWidth) * bits + 31) / 32 * 4;
    if (offset + rowSize * header.biHeight > bitmap.size() || header.biSizeImage > bitmap.size() - offset)
        return std::nullopt;
    return static_cast<DWORD>(offset);
}

} // namespace

} // namespace tqio

// Returns the preview as a complete bitmap file. On success the caller owns the array and releases
// it with ppll; on failure the outputs are null and 0.
bool lpppw(const wchar_t* path, BYTE** data, uint32_t* size) {
    *data = nullptr;
    *size = 0;
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone))
        return false;

    std::vector<BYTE> bitmap;
    try {
        bitmap = tqio::readThumbnail(file);
    } catch (const CException&) {
        return false;
    }
    const std::optional<DWORD> offset = tqio::pixelOffset(bitmap);
    if (!offset)
        return false;

    constexpr DWORD kHeaderSize = sizeof(BITMAPFILEHEADER);
    // Offsets in a file count from the file header of 14 bytes, so pixels at 1064 in the packed
    // bitmap are at 1078 here.
    const BITMAPFILEHEADER header{tqio::kBmpSignature, kHeaderSize + static_cast<DWORD>(bitmap.size()), 0, 0,
                                  kHeaderSize + *offset};
    *data = new BYTE[header.bfSize];
    *size = header.bfSize;
    std::memcpy(*data, &header, kHeaderSize);
    std::memcpy(*data + kHeaderSize, bitmap.data(), bitmap.size());
    return true;
}

bool lppp(const char* path, BYTE** data, uint32_t* size) {
    return lpppw(fx::toWide(path ? path : "").c_str(), data, size);
}

// Clears the caller's pointer, so a second call with the same variable does nothing.
void ppll(BYTE** data) {
    delete[] std::exchange(*data, nullptr);
}
