/*
 * Paints a tool-bar button from its hover, press and latch states. The mouse handlers update the
 * flags through Change, which repaints on a real difference, and DrawItem turns them into an edge,
 * a face and the content. The move, down and up handlers end in Default, so the button's own
 * handling of the message still runs.
 */
#include "controls/speed_button.h"

namespace {

/// A checkerboard of the highlight and face colours.
void fillDithered(const CDC& dc, const CRect& rect) {
    constexpr WORD kRows[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    const CBitmap pattern(CreateBitmap(8, 8, 1, 1, kRows));
    const auto saved = dc.SaveState();
    SetBkColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT)); // The pattern's set bits.
    // A monochrome pattern has no colours of its own: its clear bits take the text colour, so both
    // colours must be set before the fill.
    SetTextColor(dc, GetSysColor(COLOR_BTNFACE));
    FillRect(dc, &rect, CBrush(CreatePatternBrush(pattern)));
}

} // namespace

const fx::MessageMap& CSpeedButton::GetMessageMap() const {
    static const fx::MessageMap map{
        CImageButton::GetMessageMap(),
        {
            fx::onMessage<&CSpeedButton::OnMouseMove>(WM_MOUSEMOVE),
            fx::onMessage<&CSpeedButton::OnMouseLeave>(WM_MOUSELEAVE),
            fx::onMessage<&CSpeedButton::OnLButtonDown>(WM_LBUTTONDOWN),
            fx::onMouse<&CSpeedButton::OnLButtonUp>(WM_LBUTTONUP),
        },
    };
    return map;
}

void CSpeedButton::LoadDisabledBitmap(UINT resourceId) {
    m_disabledBitmap = CBitmap::Load(resourceId);
    Invalidate();
}

void CSpeedButton::DrawItem(const DRAWITEMSTRUCT& item) {
    const CDC dc(item.hDC);
    const bool pressed = item.itemState & ODS_SELECTED;

    // BF_ADJUST shrinks this rectangle to the inside of the edge, so the fill below does not paint
    // over the edge.
    CRect face = item.rcItem;
    if (pressed || IsLatched())
        DrawEdge(dc, &face, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    else if (m_hovered || !m_flat)
        DrawEdge(dc, &face, BDR_RAISEDINNER, BF_RECT | BF_ADJUST);

    if (IsLatched() && !pressed && !m_hovered)
        fillDithered(dc, face);
    else
        dc.FillSolidRect(face, m_faceColor);

    // Without a disabled bitmap, the normal one is drawn for a disabled button too.
    const CBitmap& image = (item.itemState & ODS_DISABLED) && m_disabledBitmap ? m_disabledBitmap : m_bitmap;
    // The content is laid out in the whole item, not in the shrunken face, so it does not shift
    // when the edge comes and goes.
    DrawContent(item, item.rcItem, image, m_showText ? GetWindowText() : CString(), m_textColor);
}

void CSpeedButton::OnMouseMove() {
    if (!m_hovered) {
        // One request yields one WM_MOUSELEAVE, so tracking is asked for anew after each leave has
        // cleared m_hovered.
        TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, m_hWnd, 0};
        TrackMouseEvent(&request);
        Change(m_hovered, true);
    }
    Default();
}

void CSpeedButton::OnLButtonDown() {
    if (m_style == Style::toggle) {
        // Must be saved before SetChecked overwrites it, because OnLButtonUp may have to restore
        // it.
        m_checkedBeforePress = m_checked;
        SetChecked(true);
    }
    Default();
}

void CSpeedButton::OnLButtonUp(UINT, CPoint point) {
    const CRect client = GetClientRect();
    // A release outside the button is no click: a button that was unchecked before the press pops
    // up again, and one that was checked stays down.
    if (IsLatched() && m_hovered && !PtInRect(&client, point))
        SetChecked(m_checkedBeforePress);
    Default();
}
