#include "controls/color_box.h"

#include "controls/control_painting.h"

#include <fx/common_dialogs.h>

namespace {

// From the edge of the client area inwards, in pixels.
constexpr int kFrameInset = 2;
constexpr int kBevelInset = 3;
constexpr int kSwatchInset = 4;

constexpr int kBevelWidth = 2;

void excludeFromClip(HDC dc, const CRect& rect) {
    ExcludeClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
}

void drawBevel(const CDC& dc, CRect rect, UINT state) {
    const auto saved = dc.SaveState();
    excludeFromClip(dc, rect.Deflated(kBevelWidth));
    DrawFrameControl(dc, &rect, DFC_BUTTON,
                     DFCS_BUTTONPUSH | (state & ODS_SELECTED ? DFCS_PUSHED : 0) |
                         (state & ODS_DISABLED ? DFCS_INACTIVE : 0));
}

} // namespace

void CColorBox::SetColor(COLORREF color) {
    m_color = color;
    Invalidate(false);
}

void CColorBox::SetDarkFrame(bool dark) {
    m_darkFrame = dark;
    Invalidate(false);
}

bool CColorBox::ChooseColor() {
    CColorDialog dialog(m_color, CC_FULLOPEN);
    if (m_customColors)
        dialog.m_cc.lpCustColors = m_customColors;
    if (dialog.DoModal() != IDOK || dialog.GetColor() == m_color)
        return false;
    SetColor(dialog.GetColor());
    return true;
}

void CColorBox::PreSubclassWindow() {
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    CButton::PreSubclassWindow();
}

void CColorBox::DrawItem(const DRAWITEMSTRUCT& item) {
    const CClientDC dc(m_hWnd);
    const CRect client = GetClientRect();
    DrawMargin(dc, client);
    drawOutline(dc, client.Deflated(kFrameInset),
                GetSysColor(m_darkFrame ? COLOR_3DDKSHADOW : COLOR_BTNFACE));
    drawBevel(dc, client.Deflated(kBevelInset), item.itemState);
    DrawSwatch(dc, client.Deflated(kSwatchInset));
    DrawCaption(dc, client.Deflated(kSwatchInset), item.itemState);
}

void CColorBox::DrawMargin(const CDC& dc, const CRect& client) const {
    const auto saved = dc.SaveState();
    excludeFromClip(dc, client.Deflated(kFrameInset));
    dc.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
    if (HasFocus())
        DrawFocusRect(dc, &client);
}

void CColorBox::DrawSwatch(const CDC& dc, const CRect& swatch) const {
    dc.FillSolidRect(swatch, m_color);
    if (IsWindowEnabled(m_hWnd))
        return;
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (int y = swatch.top; y < swatch.bottom; ++y)
        for (int x = swatch.left + (swatch.left + y) % 2; x < swatch.right; x += 2)
            SetPixelV(dc, x, y, face);
}

void CColorBox::DrawCaption(const CDC& dc, CRect swatch, UINT state) const {
    constexpr UINT kFormat = DT_CENTER | DT_VCENTER | DT_END_ELLIPSIS;
    if (state & ODS_SELECTED) {
        swatch.right += 2;
        swatch.bottom += 2;
    }
    const auto font = dc.Select(GetFont());
    if (state & ODS_DISABLED)
        drawEmbossedLabel(dc, GetWindowText(), swatch, kFormat, GetSysColor(COLOR_GRAYTEXT));
    else
        drawLabel(dc, GetWindowText(), swatch, kFormat, ~m_color & RGB(255, 255, 255));
}
