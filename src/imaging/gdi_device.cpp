/*
 * Draws blended rectangles and text into an off-screen bitmap. Fills and pixel reads address the
 * surface itself, while text, fonts and mappings go through its device context, so those need a
 * surface first, from resize or ensureDefaultFont. A successful resize brings a new context and
 * therefore forgets the font state.
 */
#include "imaging/gdi_device.h"

#include "imaging/text_drawing.h"

#include <algorithm>

// The product has to be taken in double: in single precision 25 * 0.32f rounds up to 8, whereas
// here it stays just below and is cut to 7.
unsigned blendWeight(unsigned percent) {
    // The single-precision factor is a little below 0.32, which decides the weights of 25, 50 and 75.
    return percent < 100 ? static_cast<unsigned>(percent * double{0.32f}) : kFullWeight;
}

CGDIDevice::~CGDIDevice() = default;

bool CGDIDevice::resize(int width, int height, int bytesPerPixel) {
    if (!m_surface.resize({width, height}, bytesPerPixel))
        return false;
    // Only now is the font free to go, because the old context that had it selected is gone. The
    // saved font belonged to that context too.
    m_font.Reset();
    m_savedFont = nullptr;
    return true;
}

void CGDIDevice::fillRect(int left, int top, int right, int bottom, COLORREF color, unsigned opacity,
                          bool border, COLORREF borderColor) {
    if (right <= 0 || bottom <= 0)
        return;
    const CSize size = m_surface.size();
    // Turns the inclusive right and bottom into exclusive ones. Adding 1 after the clipping keeps
    // a right of INT_MAX from overflowing; on a surface 100 wide it becomes 100.
    const CRect area(std::max(left, 0), std::max(top, 0), std::min<int>(right, size.cx - 1) + 1,
                     std::min<int>(bottom, size.cy - 1) + 1);
    if (IsRectEmpty(&area))
        return;

    const unsigned weight = blendWeight(opacity);
    const CRect inside = area.Deflated(1);
    // An area less than three pixels wide or high has no inside and is all border.
    if (!border || IsRectEmpty(&inside)) {
        m_surface.blend(area, border ? borderColor : color, weight);
        return;
    }
    m_surface.blend(inside, color, weight);
    // The strips do not overlap, so no pixel is blended twice. For an area of 10 by 6 they are two
    // of 10 by 1 and two of 1 by 4, around an inside of 8 by 4.
    for (const CRect& edge : {CRect(area.left, area.top, area.right, inside.top),
                              CRect(area.left, inside.top, inside.left, inside.bottom),
                              CRect(inside.right, inside.top, area.right, inside.bottom),
                              CRect(area.left, inside.bottom, area.right, area.bottom)})
        m_surface.blend(edge, borderColor, weight);
}

void CGDIDevice::getPixel(int x, int y, BYTE& red, BYTE& green, BYTE& blue) const {
    const auto row = m_surface.row(y);
    if (row.empty() || x < 0 || x >= m_surface.size().cx)
        return;
    const auto pixel = row.subspan(x * m_surface.bytesPerPixel());
    blue = pixel[0];
    green = pixel[1];
    red = pixel[2];
}

void CGDIDevice::beginFlippedMapping() {
    // A second call before the end would save the flipped mapping over the original one.
    m_previousMapping = WindowMapping::of(getDC());
    m_previousMapping.flipped(m_surface.size().cy).applyTo(getDC());
}

void CGDIDevice::endFlippedMapping() {
    m_previousMapping.applyTo(getDC());
}

void CGDIDevice::ensureDefaultFont() {
    if (getDC() || !resize(DibSurface::kMinSide, DibSurface::kMinSide, m_surface.bytesPerPixel()))
        return;
    SetBkMode(getDC(), TRANSPARENT);
    // Has to come after resize, which clears the saved font, and before setFont, which selects
    // another.
    m_savedFont = GetCurrentObject(getDC(), OBJ_FONT);
    setFont(kDefaultFontFace, kDefaultFontHeight);
}

void CGDIDevice::restoreFont() {
    if (!m_savedFont)
        return;
    // GDI does not delete a font that is still selected, so the old one goes back first.
    SelectObject(getDC(), m_savedFont);
    m_font.Reset();
}

void CGDIDevice::setFont(const char* face, int height) {
    selectDerivedFont(getDC(), m_font, face, height, false);
}

void CGDIDevice::measureText(const char* text, CSize& size) const {
    measureTextIn(getDC(), text, size);
}

void CGDIDevice::drawText(const char* text, RECT* rect, UINT format) {
    drawTextIn(getDC(), text, rect, format);
}
