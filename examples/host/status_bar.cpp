#include "status_bar.h"

StatusBar::StatusBar() {
    ui::IItem* item = ui::createItem(kItemName, "", ui::IItem::kStatus1);
    m_canvas->addItem(item);
    item->setRect({0, 0, -1, -1});
    item->setTextOffset(8, 5);
    item->setFont("Tahoma", 15, false);
    item->setTextColor(RGB(255, 255, 255));
    m_canvas->setBackgroundColor(RGB(50, 70, 95));
}

const fx::MessageMap& StatusBar::GetMessageMap() const {
    static const fx::MessageMap map{CWnd::GetMessageMap(), {fx::onPaint<&StatusBar::OnPaint>()}};
    return map;
}

void StatusBar::show(const CString& text) {
    m_canvas->item(kItemName)->setText(text.GetString());
    Invalidate(false);
}

void StatusBar::OnPaint() {
    const CPaintDC dc(*this);
    const CRect client = GetClientRect();
    m_canvas->resize(client.Width(), client.Height()); // Which also renders it.
    m_canvas->draw(dc, 0, 0);
}
