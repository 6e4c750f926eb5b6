#include "host/vemo_gdi_device.h"

#include <algorithm>

namespace {

constexpr CSize kPatternSize(4, 4);
constexpr CPoint kPatternDots[] = {{0, 1}, {1, 0}, {1, 2}, {2, 3}, {3, 0}, {3, 2}};

} // namespace

VemoGDIDevice::~VemoGDIDevice() = default;

bool VemoGDIDevice::resize(int width, int height, int depth) {
    if (!m_surface.canResizeTo({width, height}))
        return false;
    endPaint();
    return m_surface.resize({width, height}, depth);
}

void VemoGDIDevice::beginPaint(int mode) {
    if (!dc())
        resize(DibSurface::kMinSide, DibSurface::kMinSide, kTrueColorDepth);
    if (m_drawingColor == 0 && mode == kWhiteForBlackMode)
        m_drawingColor = RGB(255, 255, 255);
    m_patternColor = m_drawingColor;
    m_pen.Select(dc(), CPen(PS_SOLID, 0, m_drawingColor));
    m_brush.Select(dc(), CBrush::Solid(m_drawingColor));
}

void VemoGDIDevice::endPaint() {
    m_pen.Reset();
    m_brush.Reset();
}

void VemoGDIDevice::blendRect(int left, int top, int right, int bottom, COLORREF color,
                              unsigned transparency) {
    const auto [width, height] = SIZE(size());
    const CRect area(left, height - 1 - std::clamp<int>(top, -1, height), std::min<int>(right, width) + 1,
                     height - std::clamp<int>(bottom, -1, height));
    m_surface.blend(area, color, std::min(transparency, 100u) * kFullWeight / 100);
}

void VemoGDIDevice::makePattern() {
    m_pattern = CBitmap::Compatible(dc(), kPatternSize);
    const BitmapDC pixels(m_pattern, dc());
    pixels.FillSolidRect({{}, kPatternSize}, m_drawingColor);
    for (const CPoint dot : kPatternDots)
        SetPixel(pixels, dot.x, dot.y, m_patternColor);
}

void VemoGDIDevice::beginPattern() {
    makePattern();
    SetBkMode(dc(), TRANSPARENT);
}

void VemoGDIDevice::endPattern() {
    SetBkMode(dc(), OPAQUE);
}
