#include "watermark/page_blend.h"

#include "imaging/dib_view.h"

#include <algorithm>
#include <cstring>

namespace {

/// Small enough for a band to stay in the processor's cache between its three passes.
constexpr int kBandPixels = 128 * 1024;
constexpr int kSmallestSurface = 2;

bool isBlank(RGBTRIPLE pixel) {
    return (pixel.rgbtRed & pixel.rgbtGreen & pixel.rgbtBlue) == 0xFF;
}

/// Whether the context's pixels can be read, and have 8 bits for each channel.
bool hasTrueColorPixels(HDC dc) {
    if (GetObjectType(dc) == OBJ_DC)
        return GetDeviceCaps(dc, TECHNOLOGY) == DT_RASDISPLAY && GetDeviceCaps(dc, BITSPIXEL) >= 24;
    DIBSECTION bitmap{};
    if (GetObjectType(dc) != OBJ_MEMDC ||
        !GetObjectA(GetCurrentObject(dc, OBJ_BITMAP), sizeof bitmap, &bitmap))
        return false;
    constexpr DWORD kUsualMasks[] = {0xFF0000, 0x00FF00, 0x0000FF};
    return bitmap.dsBm.bmBitsPixel >= 24 && (bitmap.dsBmih.biCompression != BI_BITFIELDS ||
                                             std::ranges::equal(bitmap.dsBitfields, kUsualMasks));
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

/// Where the page lies in the context's device coordinates.
struct CPageBlend::Footprint {
    CPoint topLeft;
    bool xRunsLeft;
    bool yRunsUp;
};

CPageBlend::CPageBlend(const CGDIDevice& page, HDC dc, COLORREF keyColor, unsigned transparency)
    : m_page(page.surface()), m_size(m_page.size()), m_dc(dc), m_keyColor(keyColor),
      m_keptWeight(blendWeight(transparency)) {}

void CPageBlend::run() const {
    if (!runInBands())
        runByPixel();
}

void CPageBlend::runByPixel() const {
    std::vector<const RGBTRIPLE*> rows(m_size.cy);
    for (int y = 0; y < m_size.cy; ++y)
        rows[y] = pageRow(y);
    // Column by column: the order shows where a mapping shrinks several points into one pixel.
    for (int x = 0; x < m_size.cx; ++x)
        for (int y = 0; y < m_size.cy; ++y)
            if (const RGBTRIPLE ink = rows[y][x]; !isBlank(ink))
                SetPixel(m_dc, x, y, blended(ink, GetPixel(m_dc, x, y)));
}

bool CPageBlend::runInBands() const {
    const auto footprint = footprintOf(m_dc, m_size);
    // Four bytes a pixel, so that the fourth byte of a context that has one survives the round trip.
    DibSurface band;
    if (!footprint || !hasTrueColorPixels(m_dc) || !setsPixelsUnchanged(m_dc) ||
        !band.resize({m_size.cx, std::clamp<int>(kBandPixels / m_size.cx, kSmallestSurface, m_size.cy)}, 4))
        return false;

    // The clipping region is in device coordinates, so it goes on clipping the same pixels.
    const auto state = m_dc.SaveState();
    useDeviceCoordinates(m_dc);
    const auto inkAt = [&](int row) { return pageRow(footprint->yRunsUp ? m_size.cy - 1 - row : row); };
    for (int row = 0; row < m_size.cy;) {
        if (std::all_of(inkAt(row), inkAt(row) + m_size.cx, isBlank)) {
            ++row;
            continue;
        }
        const int rows = std::min(band.size().cy, m_size.cy - row);
        const CPoint at = footprint->topLeft + CPoint(0, row);
        if (BitBlt(band.dc(), 0, 0, m_size.cx, rows, m_dc, at.x, at.y, SRCCOPY)) {
            for (int i = 0; i < rows; ++i)
                blendRow(inkAt(row + i), reinterpret_cast<RGBQUAD*>(band.row(i).data()),
                         footprint->xRunsLeft);
            BitBlt(m_dc, at.x, at.y, m_size.cx, rows, band.dc(), 0, 0, SRCCOPY);
        }
        row += rows;
    }
    return true;
}

std::optional<CPageBlend::Footprint> CPageBlend::footprintOf(HDC dc, CSize size) {
    POINT corners[] = {{0, 0}, {size.cx - 1, size.cy - 1}};
    if (!isUnscaled(dc) || !LPtoDP(dc, corners, 2))
        return std::nullopt;
    const auto [first, last] = corners;
    // An origin so far out that the coordinates wrap round.
    if (std::abs(int64_t{last.x} - first.x) != size.cx - 1 ||
        std::abs(int64_t{last.y} - first.y) != size.cy - 1)
        return std::nullopt;
    return Footprint{
        {std::min(first.x, last.x), std::min(first.y, last.y)}, last.x < first.x, last.y < first.y};
}

const RGBTRIPLE* CPageBlend::pageRow(int y) const {
    return reinterpret_cast<const RGBTRIPLE*>(m_page.row(m_size.cy - 1 - y).data());
}

COLORREF CPageBlend::blended(RGBTRIPLE ink, COLORREF under) const {
    const unsigned kept = under == m_keyColor ? 0 : m_keptWeight;
    return RGB(blendChannel(GetRValue(under), ink.rgbtRed, kept),
               blendChannel(GetGValue(under), ink.rgbtGreen, kept),
               blendChannel(GetBValue(under), ink.rgbtBlue, kept));
}

void CPageBlend::blendRow(const RGBTRIPLE* ink, RGBQUAD* under, bool mirrored) const {
    const int width = m_size.cx;
    for (int x = 0; x < width; ++x) {
        if (isBlank(ink[x]))
            continue;
        RGBQUAD& pixel = under[mirrored ? width - 1 - x : x];
        pixel = toTableEntry(blended(ink[x], toColor(pixel)));
    }
}
