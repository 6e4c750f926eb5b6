#include "host/ui_item.h"

void CUIItemImpl::setFont(const std::string& face, int size, bool bold) {
    m_fontFace = face;
    m_fontSize = size;
    m_bold = bold;
}

HBITMAP CUIItemImpl::currentImage() const {
    if (m_status < kStatus1 || m_status > kStatus4)
        return nullptr;
    const HBITMAP own = m_images[m_status - kStatus1];
    return own ? own : m_images.front();
}

ui::IItem* ui::createItem(const std::string& name, const std::string& text, IItem::ITEM_STATUS status) {
    return new CUIItemImpl(name, text, status);
}

void ui::releaseItem(IItem* item) {
    delete static_cast<CUIItemImpl*>(item);
}
