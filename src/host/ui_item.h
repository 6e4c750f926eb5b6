#pragma once

#include <fx/geometry.h>
#include <tqui/item_canvas.h>

#include <array>

class CUIItemImpl final : public ui::IItem {
public:
    CUIItemImpl(std::string name, std::string text, ITEM_STATUS status)
        : m_name(std::move(name)), m_text(std::move(text)), m_status(status) {}

    const std::string& name() const override { return m_name; }
    const std::string& text() const override { return m_text; }
    void setText(const std::string& text) override { m_text = text; }
    void setTextColor(COLORREF color) override { m_textColor = color; }
    COLORREF textColor() const override { return m_textColor; }
    void setFont(const std::string& face, int size, bool bold) override;
    int fontSize() const override { return m_fontSize; }
    bool isBold() const override { return m_bold; }
    const std::string& fontFace() const override { return m_fontFace; }

    void setImage1(HBITMAP image) override { m_images[0] = image; }
    void setImage2(HBITMAP image) override { m_images[1] = image; }
    void setImage3(HBITMAP image) override { m_images[2] = image; }
    void setImage4(HBITMAP image) override { m_images[3] = image; }
    void setStretch(bool stretch) override { m_stretch = stretch; }
    HBITMAP currentImage() const override;
    bool isStretch() const override { return m_stretch; }

    void setRect(const RECT& rect) override { m_rect = rect; }
    const RECT& rect() const override { return m_rect; }
    ITEM_STATUS status() const override { return m_status; }
    void setStatus(ITEM_STATUS status) override { m_status = status; }
    const POINT& textOffset() const override { return m_textOffset; }
    void setTextOffset(int x, int y) override { m_textOffset = {x, y}; }

private:
    std::string m_name;
    std::string m_text;
    COLORREF m_textColor = 0;
    int m_fontSize = 14;
    std::string m_fontFace;
    bool m_bold = false;
    CRect m_rect;
    CPoint m_textOffset;
    std::array<HBITMAP, 4> m_images{};
    bool m_stretch = false;
    ITEM_STATUS m_status;
};
