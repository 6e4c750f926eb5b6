#include "controls/bmp_button.h"

#include "controls/control_painting.h"

void CBmpButton::DrawItem(const DRAWITEMSTRUCT& item) {
    constexpr int kFocusInset = 4;
    const CDC dc(item.hDC);
    const CRect client = item.rcItem;
    const bool focused = item.itemState & ODS_FOCUS;

    CRect face = client;
    if (focused) {
        drawOutline(dc, client, GetSysColor(COLOR_WINDOWFRAME));
        face = client.Deflated(1);
    }

    CRect content = face;
    if (item.itemState & ODS_SELECTED) {
        drawOutline(dc, face, GetSysColor(COLOR_BTNSHADOW));
        dc.FillSolidRect(face.Deflated(1), GetSysColor(COLOR_BTNFACE));
        content = face.Offset(1, 1);
    } else {
        DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH);
    }
    DrawContent(item, content, m_bitmap, GetWindowText(), GetSysColor(COLOR_BTNTEXT));

    if (focused) {
        const CRect focusRect = client.Deflated(kFocusInset);
        DrawFocusRect(dc, &focusRect);
    }
}
