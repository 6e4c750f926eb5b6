#pragma once

#include "host/gdi_painter.h"

#include <tqui/item_canvas.h>

#include <map>
#include <memory>

class CUIControlImpl final : public ui::IControl {
public:
    bool addItem(ui::IItem* item) override;
    ui::IItem* item(const std::string& name) const override;
    void removeAllItems() override { m_items.clear(); }
    bool removeItem(const std::string& name) override { return m_items.erase(name) > 0; }

    void setBackgroundColor(COLORREF color) override;
    void setBackground(HBITMAP bitmap, bool opaque) override;

    void resize(int width, int height) override;
    bool draw(HDC dc, int x, int y) override { return m_device.blitTo(dc, x, y); }
    void repaint() override;
    int width() const override { return m_device.size().cx; }
    int height() const override { return m_device.size().cy; }

    void reserved1(void*) override {}
    void reserved2(void*) override {}
    void reserved3(void*) override {}

private:
    struct ReleaseItem {
        void operator()(ui::IItem* item) const { ui::releaseItem(item); }
    };

    void paintBackground();
    void paintItem(const ui::IItem& item);

    HBITMAP m_background = nullptr;
    COLORREF m_backgroundColor = 0;
    bool m_opaque = false;
    std::map<std::string, std::unique_ptr<ui::IItem, ReleaseItem>> m_items;
    VemoGDIDevice m_device;
    CGDIPainter m_painter{m_device};
};
