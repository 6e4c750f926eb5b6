#include "support/screenshot.h"

#include <fx/file.h>
#include <fx/gdi.h>

#include <zlib.h>

namespace {

using Bytes = std::vector<BYTE>;

void appendBigEndian(Bytes& bytes, unsigned long value) {
    for (const int shift : {24, 16, 8, 0})
        bytes.push_back(static_cast<BYTE>(value >> shift));
}

void writeChunk(CFile& file, std::string_view type, const Bytes& data) {
    Bytes chunk;
    appendBigEndian(chunk, data.size());
    for (const char letter : type)
        chunk.push_back(letter);
    chunk.insert(chunk.end(), data.begin(), data.end());
    appendBigEndian(chunk, crc32(0, chunk.data() + 4, chunk.size() - 4));
    file.Write(chunk.data(), chunk.size());
}

/// The rows from the top, each a filter byte and then red, green and blue of every pixel.
Bytes scanlines(HDC source, CSize size) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, size.cx, -size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const CBitmap copy(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    const CMemoryDC dc;
    const auto selected = dc.Select(copy);
    if (!selected || !BitBlt(dc, 0, 0, size.cx, size.cy, source, 0, 0, SRCCOPY))
        throw CException("cannot copy the picture");
    GdiFlush();

    Bytes rows;
    const auto* pixel = static_cast<const RGBQUAD*>(bits);
    for (int y = 0; y < size.cy; ++y) {
        rows.push_back(0);
        for (int x = 0; x < size.cx; ++x, ++pixel)
            rows.insert(rows.end(), {pixel->rgbRed, pixel->rgbGreen, pixel->rgbBlue});
    }
    return rows;
}

} // namespace

void savePng(HDC source, CSize size, const char* path) {
    const Bytes rows = scanlines(source, size);
    uLongf packedSize = compressBound(rows.size());
    Bytes packed(packedSize);
    compress(packed.data(), &packedSize, rows.data(), rows.size());
    packed.resize(packedSize);

    Bytes header;
    appendBigEndian(header, size.cx);
    appendBigEndian(header, size.cy);
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8 bits a channel, true colour, no interlacing.

    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite))
        throw CFileException("cannot create " + CString(path));
    file.Write("\x89PNG\r\n\x1A\n", 8);
    writeChunk(file, "IHDR", header);
    writeChunk(file, "IDAT", packed);
    writeChunk(file, "IEND", {});
}

void saveScreenshot(HWND window, const char* path) {
    CRect frame;
    GetWindowRect(window, &frame);
    const HDC dc = GetWindowDC(window);
    const fx::ScopeExit release([&] { ReleaseDC(window, dc); });
    savePng(dc, frame.Size(), path);
}
