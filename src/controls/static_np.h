#pragma once

#include "controls/painted_static.h"

/// A colour patch. Unfilled, it neither erases nor paints, and shows whatever its owner paints over it.
class CStaticNP : public CPaintedStatic {
public:
    COLORREF m_color = RGB(255, 255, 255);
    bool m_filled = false;

protected:
    const fx::MessageMap& GetMessageMap() const override;

private:
    bool OnEraseBkgnd(CDC&) { return true; }
    void OnPaint();
};
