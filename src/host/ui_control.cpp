#include "host/ui_control.h"

bool CUIControlImpl::addItem(ui::IItem* item) {
    return item && m_items.try_emplace(item->name(), item).second;
}

ui::IItem* CUIControlImpl::item(const std::string& name) const {
    const auto found = m_items.find(name);
    return found != m_items.end() ? found->second.get() : nullptr;
}

void CUIControlImpl::setBackgroundColor(COLORREF color) {
    m_backgroundColor = color;
    m_device.setDrawingColor(color);
}

void CUIControlImpl::setBackground(HBITMAP bitmap, bool opaque) {
    m_background = bitmap;
    m_opaque = opaque;
}

void CUIControlImpl::resize(int width, int height) {
    m_device.resize(width, height, VemoGDIDevice::kTrueColorDepth);
    repaint();
}

void CUIControlImpl::repaint() {
    m_device.beginPaint(VemoGDIDevice::kPlainMode);
    m_painter.begin();
    paintBackground();
    for (const auto& entry : m_items)
        paintItem(*entry.second);
    m_painter.end();
    m_device.endPaint();
}

void CUIControlImpl::paintBackground() {
    // The painter's fills merge with what is there, which would keep the last picture showing through.
    if (!m_background || !m_opaque)
        CDC(m_device.dc()).FillSolidRect({{}, m_device.size()}, m_backgroundColor);
    if (m_background)
        m_painter.stretchBitmap(m_background, 0, 0, width(), height());
}

void CUIControlImpl::paintItem(const ui::IItem& item) {
    CRect rect = item.rect();
    if (rect.right < 0)
        rect.right = width();
    if (rect.bottom < 0)
        rect.bottom = height();

    if (const HBITMAP image = item.currentImage()) {
        if (item.isStretch())
            m_painter.stretchBitmap(image, rect.left, rect.top, rect.Width(), rect.Height());
        else
            m_painter.drawBitmap(image, rect.left, rect.top, false);
    }
    if (!item.text().empty()) {
        m_painter.setFont(item.fontFace().c_str(), item.fontSize(), item.isBold());
        m_painter.setTextColor(item.textColor());
        rect.left += item.textOffset().x;
        rect.top += item.textOffset().y;
        m_painter.drawText(item.text().c_str(), &rect, DT_NOPREFIX);
    }
}

ui::IControl* ui::createControl() {
    return new CUIControlImpl;
}

void ui::releaseControl(IControl* control) {
    delete static_cast<CUIControlImpl*>(control);
}
