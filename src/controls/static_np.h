#pragma once

#include <fx/controls.h>

/// A colour patch. Unfilled, it neither erases nor paints, and shows whatever its owner paints over it.
class CStaticNP : public CStatic {
public:
    COLORREF m_color = RGB(255, 255, 255);
    bool m_filled = false;

protected:
    const fx::MessageMap& GetMessageMap() const override;

private:
    bool OnEraseBkgnd(CDC&) { return true; }
    void OnPaint();
};
