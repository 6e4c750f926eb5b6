#include "watermark/page_blend.h"

#include "imaging/dib_view.h"
#include "watermark/ink_row.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr COLORREF kBlankColor = RGB(255, 255, 255);
/// So many that a watermark is drawn on few bands.
constexpr int kBandPixels = 1024 * 1024;
/// The context's pixels are copied out and back a slice of a band at a time, few enough that they stay in the
/// processor's cache from the one copy through the blend to the other.
constexpr int kSliceBytes = 256 * 1024;
/// GDI's device coordinates have 28 bits.
constexpr LONG kMaxCoordinate = 1 << 27;

bool isBlank(RGBTRIPLE pixel) {
    return (pixel.rgbtRed & pixel.rgbtGreen & pixel.rgbtBlue) == 0xFF;
}

std::span<const RGBTRIPLE> rowFromBottom(const DibSurface& ink, int row) {
    const CSize size = ink.size();
    return {reinterpret_cast<const RGBTRIPLE*>(ink.row(size.cy - 1 - row).data()),
            static_cast<size_t>(size.cx)};
}

/// Whether any of `rows` rows from `low` up, counted from the bottom, has ink.
bool hasInk(const DibSurface& ink, int low, int rows) {
    for (int row = low; row < low + rows; ++row)
        if (!isBlankInkRow(ink.row(ink.size().cy - 1 - row)))
            return true;
    return false;
}

CPoint toDevice(HDC dc, CPoint point) {
    LPtoDP(dc, &point, 1);
    return point;
}

bool isWithinReach(CPoint point) {
    return std::max(point.x, point.y) < kMaxCoordinate && std::min(point.x, point.y) > -kMaxCoordinate;
}

/// The bytes of one of the context's pixels where they can be read and have 8 bits for each channel: 3 or 4;
/// else 0.
int trueColorPixelBytes(HDC dc) {
    const auto bytesOf = [](int bitCount) { return bitCount == 24 ? 3 : bitCount > 24 ? 4 : 0; };
    if (GetObjectType(dc) == OBJ_DC)
        return GetDeviceCaps(dc, TECHNOLOGY) == DT_RASDISPLAY ? bytesOf(GetDeviceCaps(dc, BITSPIXEL)) : 0;
    DIBSECTION bitmap{};
    if (GetObjectType(dc) != OBJ_MEMDC ||
        !GetObjectA(GetCurrentObject(dc, OBJ_BITMAP), sizeof bitmap, &bitmap))
        return 0;
    constexpr DWORD kUsualMasks[] = {0xFF0000, 0x00FF00, 0x0000FF};
    return bitmap.dsBmih.biCompression != BI_BITFIELDS || std::ranges::equal(bitmap.dsBitfields, kUsualMasks)
               ? bytesOf(bitmap.dsBm.bmBitsPixel)
               : 0;
}

/// SetPixel, unlike BitBlt, follows the mix mode and colour management.
bool setsPixelsUnchanged(HDC dc) {
    return GetROP2(dc) == R2_COPYPEN && SetICMMode(dc, ICM_QUERY) != ICM_ON;
}

/// Whether the context's mapping only moves and flips.
bool isUnscaled(HDC dc) {
    constexpr XFORM kIdentity{1, 0, 0, 1, 0, 0};
    XFORM world;
    SIZE window, viewport;
    return GetLayout(dc) == 0 && GetWorldTransform(dc, &world) &&
           std::memcmp(&world, &kIdentity, sizeof world) == 0 && GetWindowExtEx(dc, &window) &&
           GetViewportExtEx(dc, &viewport) && std::abs(window.cx) == std::abs(viewport.cx) &&
           std::abs(window.cy) == std::abs(viewport.cy);
}

void useDeviceCoordinates(HDC dc) {
    WindowMapping().applyTo(dc);
    SetViewportOrgEx(dc, 0, 0, nullptr);
}

} // namespace

CPageBlend::CPageBlend(CSize size, Renderer render, HDC dc, COLORREF keyColor, unsigned transparency)
    : m_size(size), m_render(std::move(render)), m_dc(dc), m_keyColor(keyColor),
      m_keptWeight(blendWeight(transparency)) {}

bool CPageBlend::run() const {
    // The bands need no bitmap of the whole page, but both ways take the same pages.
    if (std::min(m_size.cx, m_size.cy) < DibSurface::kMinSide ||
        DibHeader::of(m_size, 24).totalSize() > kMaxDibSize)
        return false;
    return allowsBands() ? runInBands() : runByPixel();
}

bool CPageBlend::allowsBands() const {
    return trueColorPixelBytes(m_dc) && setsPixelsUnchanged(m_dc) && isUnscaled(m_dc) &&
           isWithinReach(toDevice(m_dc, {})) && isWithinReach(toDevice(m_dc, {m_size.cx, m_size.cy}));
}

bool CPageBlend::runByPixel() const {
    CGDIDevice ink;
    if (!ink.resize(m_size.cx, m_size.cy, 3) || !renderRows(ink, 0, false))
        return false;
    std::vector<const RGBTRIPLE*> rows(m_size.cy);
    for (int y = 0; y < m_size.cy; ++y)
        rows[y] = rowFromBottom(ink.surface(), y).data();
    // Column by column: the order shows where a mapping shrinks several points into one pixel.
    for (int x = 0; x < m_size.cx; ++x)
        for (int y = 0; y < m_size.cy; ++y)
            if (const RGBTRIPLE pixel = rows[y][x]; !isBlank(pixel))
                SetPixel(m_dc, x, y, blended(pixel, GetPixel(m_dc, x, y)));
    return true;
}

bool CPageBlend::runInBands() const {
    const int bandRows = std::clamp<int>(kBandPixels / m_size.cx, DibSurface::kMinSide, m_size.cy);
    // In the context's own pixels, so that both copies are plain ones and a fourth byte survives them.
    const int pixelBytes = trueColorPixelBytes(m_dc);
    const int sliceRows =
        std::clamp<int>(kSliceBytes / pixelBytes / m_size.cx, DibSurface::kMinSide, bandRows);
    CGDIDevice ink;
    DibSurface under;
    if (!ink.resize(m_size.cx, bandRows, 3) || !under.resize({m_size.cx, sliceRows}, pixelBytes))
        return false;
    // The blend leaves the ink white, so a band needs filling only after one that was not blended whole.
    bool isWhite = false;
    bool blendedAll = true;
    for (int bottom = 0; bottom < m_size.cy; bottom += bandRows) {
        if (!renderRows(ink, bottom, isWhite))
            return false;
        const int rows = std::min<int>(bandRows, m_size.cy - bottom);
        const bool blended = blendBand(ink.surface(), bottom, rows, under);
        isWhite = blended && rows == bandRows;
        blendedAll = blendedAll && blended;
    }
    return blendedAll;
}

bool CPageBlend::renderRows(CGDIDevice& ink, int bottom, bool isWhite) const {
    const CSize size = ink.surface().size();
    if (!isWhite)
        ink.fillRect(0, 0, size.cx - 1, size.cy - 1, kBlankColor, 100);
    ink.beginFlippedMapping();
    OffsetWindowOrgEx(ink.getDC(), 0, bottom, nullptr);
    const bool rendered = m_render(ink.getDC());
    ink.endFlippedMapping();
    return rendered;
}

bool CPageBlend::blendBand(const DibSurface& ink, int bottom, int rows, const DibSurface& under) const {
    const int width = m_size.cx;
    const CPoint first = toDevice(m_dc, {0, bottom});
    const CPoint last = toDevice(m_dc, {width - 1, bottom + rows - 1});
    const int left = std::min(first.x, last.x);
    const bool xRunsLeft = last.x < first.x;
    const bool yRunsUp = last.y < first.y;

    // The clipping region is in device coordinates, so it goes on clipping the same pixels.
    const auto state = m_dc.SaveState();
    useDeviceCoordinates(m_dc);
    const InkMix mix{m_keptWeight, m_keyColor};
    bool blended = true;
    for (int low = 0; low < rows; low += under.size().cy) {
        const int count = std::min<int>(under.size().cy, rows - low);
        if (!hasInk(ink, low, count))
            continue;
        const int top = yRunsUp ? first.y - low - (count - 1) : first.y + low;
        if (!BitBlt(under.dc(), 0, 0, width, count, m_dc, left, top, SRCCOPY)) {
            blended = false;
            continue;
        }
        for (int y = 0; y < count; ++y) {
            blendInkRow(ink.row(ink.size().cy - 1 - low - y), under.row(yRunsUp ? count - 1 - y : y),
                        under.bytesPerPixel(), xRunsLeft, mix);
        }
        blended = BitBlt(m_dc, left, top, width, count, under.dc(), 0, 0, SRCCOPY) && blended;
    }
    return blended;
}

COLORREF CPageBlend::blended(RGBTRIPLE ink, COLORREF under) const {
    const unsigned kept = under == m_keyColor ? 0 : m_keptWeight;
    return RGB(blendChannel(GetRValue(under), ink.rgbtRed, kept),
               blendChannel(GetGValue(under), ink.rgbtGreen, kept),
               blendChannel(GetBValue(under), ink.rgbtBlue, kept));
}
