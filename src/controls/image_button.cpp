/*
 * Places an image and a text as one centred group and paints both for owner-drawn buttons.
 * DrawContent measures the text, passes that extent and the image's size to layOutImageAndText,
 * then draws both at the corners it gets back. Loading a bitmap just stores it and invalidates, so
 * the new picture shows at the next paint.
 */
#include "controls/image_button.h"

#include "controls/control_painting.h"
#include "imaging/text_drawing.h"

ImageAndTextLayout layOutImageAndText(const CRect& area, CSize image, CSize text, ImagePosition position,
                                      int spacing) {
    // With one part missing there is nothing to keep apart, and a spacing left in would push the
    // other part off centre by half of it.
    if (image.cx == 0 || text.cx == 0)
        spacing = 0;
    const auto centredX = [&](int width) { return area.left + (area.Width() - width) / 2; };
    const auto centredY = [&](int height) { return area.top + (area.Height() - height) / 2; };
    // In an area 100 wide from 0, an image of 16, a spacing of 4 and a text of 40 take 60, so the
    // group starts at 20; with the image on the left, the text starts at 40.
    const int left = centredX(image.cx + spacing + text.cx);
    const int top = centredY(image.cy + spacing + text.cy);

    switch (position) {
    case ImagePosition::left:
        return {CPoint(left, centredY(image.cy)), CPoint(left + image.cx + spacing, centredY(text.cy))};
    case ImagePosition::right:
        return {CPoint(left + text.cx + spacing, centredY(image.cy)), CPoint(left, centredY(text.cy))};
    case ImagePosition::above:
        return {CPoint(centredX(image.cx), top), CPoint(centredX(text.cx), top + image.cy + spacing)};
    case ImagePosition::below:
        return {CPoint(centredX(image.cx), top + text.cy + spacing), CPoint(centredX(text.cx), top)};
    }
    return {area.TopLeft(), area.TopLeft()};
}

void CImageButton::LoadBitmap(UINT resourceId) {
    m_bitmap = CBitmap::Load(resourceId);
    Invalidate();
}

void CImageButton::PreSubclassWindow() {
    // The button type is one number within BS_TYPEMASK, not a set of flags, so the old type has to
    // be cleared before the new one is set.
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    CButton::PreSubclassWindow();
}

void CImageButton::DrawContent(const DRAWITEMSTRUCT& item, const CRect& area, HBITMAP image,
                               const CString& text, COLORREF textColor) const {
    constexpr UINT kFormat = DT_CENTER | DT_VCENTER;
    const CDC dc(item.hDC);
    CRect extent;
    // DT_CALCRECT draws nothing here; it sets the rectangle to the text's size.
    drawTextIn(dc, text, &extent, DT_CALCRECT | DT_SINGLELINE);
    const auto layout =
        layOutImageAndText(area, CBitmap::SizeOf(image), extent.Size(), m_imagePosition, m_spacing);

    drawImage(dc, image, layout.image, m_transparent, m_transparentColor);
    const CRect textRect(layout.text, extent.Size());
    if (item.itemState & ODS_DISABLED)
        drawEmbossedLabel(dc, text, textRect, kFormat, GetSysColor(COLOR_BTNSHADOW));
    else
        drawLabel(dc, text, textRect, kFormat, textColor);
}
