#pragma once

#include "released.h"

#include <tqui/item_canvas.h>

#include <fx/wnd.h>

/// A line of text, on one of the library's item canvases.
class StatusBar : public CWnd {
public:
    StatusBar();

    /// Grows with the screen's DPI, as the font does.
    int height() const { return m_height; }

    void show(const CString& text);
    CString text() const { return m_canvas->item(kItemName)->text(); }

protected:
    const fx::MessageMap& GetMessageMap() const override;

private:
    static constexpr const char* kItemName = "status";

    void OnPaint();

    Released<ui::IControl, ui::releaseControl> m_canvas{ui::createControl()};
    int m_height;
};
