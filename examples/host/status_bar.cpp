#include "status_bar.h"

#include <fx/gdi.h>

namespace {

/// The canvas draws in pixels; these are the sizes for a screen of 96 DPI.
constexpr int kDesignDpi = 96;
constexpr int kHeight = 26;
constexpr CSize kTextOffset(8, 5);
constexpr int kFontHeight = 15;

} // namespace

StatusBar::StatusBar() {
    const int dpi = GetDeviceCaps(CScreenDC(), LOGPIXELSY);
    const auto scaled = [dpi](int pixels) { return MulDiv(pixels, dpi, kDesignDpi); };
    m_height = scaled(kHeight);

    ui::IItem* item = ui::createItem(kItemName, "", ui::IItem::kStatus1);
    m_canvas->addItem(item);
    item->setRect({0, 0, -1, -1});
    item->setTextOffset(scaled(kTextOffset.cx), scaled(kTextOffset.cy));
    item->setFont("Tahoma", scaled(kFontHeight), false);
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
