#include "imaging/dib.h"

#include "imaging/bitmap_painting.h"
#include "imaging/dib_conversion.h"
#include "imaging/dib_file.h"
#include "imaging/palette.h"

#include <fx/resource.h>

#include <algorithm>

namespace {

std::span<const BYTE> bytesOfDib(BITMAPINFOHEADER* complete) {
    return {reinterpret_cast<const BYTE*>(complete), dibTotalSize(complete)};
}

} // namespace

void CDib::Serialize(CArchive& archive) {
    CObject::Serialize(archive);
    CFile& file = archive.GetFile();
    if (archive.IsStoring()) {
        write(file);
        return;
    }
    // An empty object stores nothing, and then the bytes here are the next object's.
    const auto start = static_cast<int64_t>(file.GetPosition());
    if (!read(file))
        file.Seek(start, CFile::begin);
}

bool CDib::create(int width, int height, WORD bitCount) {
    return attach(dibCreate(width, height, bitCount));
}

bool CDib::createScreenCompatible(int width, int height) {
    return attach(dibCreateForScreen(width, height));
}

bool CDib::createFromBitmap(HBITMAP section) {
    return attach(dibFromDibSection(section));
}

bool CDib::createFromBitmapAtDepth(HBITMAP section, WORD bitCount) {
    return attach(dibAtDepth(dibFromDibSection(section), bitCount, nullptr));
}

bool CDib::createFromDdb(HBITMAP bitmap, HPALETTE palette) {
    return attach(bitmapToDib(bitmap, palette));
}

bool CDib::createFromDdbAtDepth(HBITMAP bitmap, HPALETTE palette, WORD bitCount) {
    return attach(bitmapToDibAtDepth(bitmap, palette, bitCount));
}

bool CDib::captureScreenRect(const CRect& rect) {
    return attach(captureScreenRectAsDib(rect));
}

bool CDib::captureWindow(HWND window, CaptureMode mode) {
    return attach(captureWindowAsDib(window, mode));
}

bool CDib::captureWindowRect(HWND window, const CRect& clientRect) {
    return attach(captureWindowRectAsDib(window, clientRect));
}

bool CDib::setFromPackedDib(std::span<const BYTE> bytes) {
    return attach(dibFromBytes(bytes));
}

bool CDib::setFromPackedDib(BITMAPINFOHEADER* complete) {
    return setFromPackedDib(bytesOfDib(complete));
}

bool CDib::setFromPackedDibAtDepth(BITMAPINFOHEADER* complete, WORD bitCount) {
    return attach(dibAtDepth(dibFromBytes(bytesOfDib(complete)), bitCount, nullptr));
}

bool CDib::setFromFileImage(std::span<const BYTE> bytes) {
    return attach(dibFromFileImage(bytes));
}

bool CDib::loadResource(const char* name, const char* type) {
    const auto bytes = fx::resourceBytes(AfxGetResourceHandle(), name, type);
    return bytes && setFromFileImage(*bytes);
}

bool CDib::attach(PackedDib dib) {
    std::swap(m_dib, dib);
    if (rebuild())
        return true;
    std::swap(m_dib, dib);
    return false;
}

PackedDib CDib::detach() {
    m_drawing.reset();
    m_bitmap.Reset();
    m_palette.Reset();
    return std::move(m_dib);
}

std::unique_ptr<CDib> CDib::clone() const {
    auto copy = std::make_unique<CDib>();
    return copy->attach(dibCopy(m_dib)) ? std::move(copy) : nullptr;
}

bool CDib::read(CFile& file) {
    const CWaitCursor waiting;
    return attach(dibReadImage(file));
}

bool CDib::write(CFile& file) {
    const CWaitCursor waiting;
    return dibWriteImage(m_dib, file);
}

bool CDib::readFile(const char* path) {
    CFile file;
    return file.Open(path, CFile::modeRead | CFile::shareDenyNone) && read(file);
}

bool CDib::writeFile(const char* path) {
    const CWaitCursor waiting;
    return dibSaveFile(m_dib, path);
}

template <class Copy>
bool CDib::copyTo(HDC target, Copy copy) const {
    const BitmapDC source(m_bitmap, target);
    const CSelection palette(target, m_palette, true);
    return source.hasBitmap() && copy(source);
}

bool CDib::draw(HDC target, int x, int y, DWORD rop) const {
    return blit(target, x, y, getWidth(), getHeight(), 0, 0, rop);
}

bool CDib::blit(HDC target, int x, int y, int width, int height, int sourceX, int sourceY, DWORD rop) const {
    return copyTo(target, [&](HDC source) {
        return BitBlt(target, x, y, width, height, source, sourceX, sourceY, rop);
    });
}

bool CDib::stretchDraw(HDC target, int x, int y, int width, int height, int sourceX, int sourceY,
                       int sourceWidth, int sourceHeight, DWORD rop) const {
    return copyTo(target, [&](HDC source) {
        return StretchBlt(target, x, y, width, height, source, sourceX, sourceY, sourceWidth, sourceHeight,
                          rop);
    });
}

bool CDib::stretchDrawRect(HDC target, const CRect& targetRect, const CRect& sourceRect, DWORD rop) const {
    return stretchDraw(target, targetRect.left, targetRect.top, targetRect.Width(), targetRect.Height(),
                       sourceRect.left, sourceRect.top, sourceRect.Width(), sourceRect.Height(), rop);
}

bool CDib::drawTransparent(HDC target, int x, int y, COLORREF transparent) const {
    if (!m_bitmap)
        return false;
    const CSelection palette(target, m_palette, true);
    drawTransparentBitmap(target, m_bitmap, x, y, transparent);
    return true;
}

bool CDib::drawPalette(HDC target, const CRect& rect) const {
    return drawPaletteGrid(target, rect, m_palette);
}

CDC& CDib::beginDraw(HDC compatibleWith) {
    if (m_drawing)
        endDraw();
    return m_drawing.emplace(compatibleWith, m_palette, m_bitmap).dc;
}

bool CDib::endDraw() {
    m_drawing.reset();
    return createFromBitmap(m_bitmap);
}

bool CDib::rotate(int quarterTurns) {
    PackedDib turned = rotateDib90(m_dib);
    while (--quarterTurns > 0)
        turned = rotateDib90(turned);
    return attach(std::move(turned));
}

bool CDib::setColors(std::span<const COLORREF> colors) {
    const LockedDib image(m_dib);
    if (!image)
        return false;
    if (!image->header().isIndexed())
        return true;
    const size_t count = std::min(colors.size(), size_t{1} << image->header().biBitCount);
    for (unsigned index = 0; index < count; ++index)
        image.setTableEntry(index, colors[index]);
    return rebuild();
}

bool CDib::convertBitCount(WORD bitCount) {
    return !isEmpty() && (getBitCount() == bitCount || attach(dibConvertDepth(m_dib, bitCount, nullptr)));
}

bool CDib::quantize(WORD bitCount) {
    return attach(bitCount <= 8 ? quantizeDib(m_dib, bitCount, 1u << bitCount)
                                : dibConvertDepth(m_dib, bitCount, nullptr));
}

BYTE* CDib::getBits() const {
    // Win32 moves a block only when it is reallocated, so the address outlasts the lock.
    const LockedDib image(m_dib);
    return image ? image.pixels() : nullptr;
}

size_t CDib::getPixelOffset(int x, int y) const {
    return contains(x, y) ? header().rowOffset(y) + uint64_t{getBitCount()} * x / 8 : 0;
}

COLORREF CDib::getPixel(int x, int y) const {
    if (!contains(x, y))
        return 0;
    const LockedDib image(m_dib);
    const BYTE* pixels = image->pixels();
    if (image->header().isRunLengthCoded()) {
        BITMAP decoded{};
        GetObjectA(m_bitmap, sizeof decoded, &decoded);
        pixels = static_cast<const BYTE*>(decoded.bmBits);
    }
    return image->colorAt(pixels + image->header().rowOffset(y), x);
}

DibHeader CDib::header() const {
    const LockedDib image(m_dib);
    return image ? image->header() : DibHeader{};
}

bool CDib::contains(int x, int y) const {
    const CRect bounds({}, header().size());
    return PtInRect(&bounds, {x, y});
}

bool CDib::rebuild() {
    if (!rebuildBitmap())
        return false;
    rebuildPalette();
    return true;
}

bool CDib::rebuildBitmap() {
    CBitmap section = dibToDibSection(m_dib);
    if (!section)
        return false;
    m_drawing.reset();
    m_bitmap = std::move(section);
    return true;
}

void CDib::rebuildPalette() {
    m_palette = dibCreatePalette(m_dib);
}
