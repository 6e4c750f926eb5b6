#include "printing/preview_painting.h"

namespace {

constexpr COLORREF kBackground = RGB(0xC0, 0xC0, 0xC0);

/// The pixels of the client area that drawing in `dc` reaches now. The system region of a window's context
/// leaves out what is covered, beyond the screen's edge or, in a WM_PAINT, not to be painted; a bitmap's
/// context has none.
CRgn writablePixels(HDC dc) {
    CRgn region = CRgn::Rect({});
    switch (GetRandomRgn(dc, region, SYSRGN)) {
    case 0:
        return {};
    case 1: {
        // In screen coordinates.
        POINT origin{};
        GetDCOrgEx(dc, &origin);
        OffsetRgn(region, -origin.x, -origin.y);
        return region;
    }
    default:
        return CRgn::Rect({});
    }
}

bool holds(HRGN region, const CRect& rect) {
    if (!region)
        return true;
    const CRgn outside = CRgn::Rect(rect);
    return CombineRgn(outside, outside, region, RGN_DIFF) == NULLREGION;
}

/// Where the picture `before` holds in pixels that can be read what stays in sight of the sheet, shown now
/// in `shown` with its corner at `origin`: the part of the client area that the move within the window
/// writes, or nothing when it can move nothing.
CRect movable(const PreviewPicture& before, HRGN readable, const CRect& shown, CPoint origin) {
    const CPoint step = origin - before.origin;
    const CRect arrived = before.shown.Offset(step.x, step.y);
    CRect kept;
    if (!IntersectRect(&kept, &shown, &arrived))
        return {};
    const CRect from = kept.Offset(-step.x, -step.y);
    return holds(before.written, from) && holds(readable, from) ? kept : CRect();
}

} // namespace

PreviewParts splitArea(const CRect& area, const CRect& sheet) {
    CRect shown;
    if (!IntersectRect(&shown, &area, &sheet))
        return {{}, {area}};
    return {
        shown,
        {
            CRect(area.left, area.top, area.right, shown.top),
            CRect(area.left, shown.bottom, area.right, area.bottom),
            CRect(area.left, shown.top, shown.left, shown.bottom),
            CRect(shown.right, shown.top, area.right, shown.bottom),
        },
    };
}

PreviewPaint planPreview(const CRect& client, const CRect& sheet, const PreviewPicture* before,
                         HRGN writable) {
    using enum PreviewWrite::Source;
    PreviewPaint paint{splitArea(client, sheet).sheet, {}};
    const CRect& shown = paint.shown;

    const CRect moved =
        before && !IsRectEmpty(&shown) ? movable(*before, writable, shown, sheet.TopLeft()) : CRect();
    const CPoint step = sheet.TopLeft() - (before ? before->origin : CPoint());
    if (!IsRectEmpty(&moved) && step != CPoint())
        paint.writes.push_back({kWindow, moved, moved.TopLeft() - step});
    for (const CRect& part : splitArea(shown, moved).rest)
        if (!IsRectEmpty(&part))
            paint.writes.push_back({kSheet, part, part.TopLeft() - sheet.TopLeft()});

    CRect stale;
    IntersectRect(&stale, before ? &before->shown : &client, &client);
    for (const CRect& strip : splitArea(stale, sheet).rest)
        if (!IsRectEmpty(&strip))
            paint.writes.push_back({kGrey, strip, {}});
    return paint;
}

PreviewPicture paintPreview(HDC window, const CRect& client, HDC sheetDC, const CRect& sheet,
                            const PreviewPicture* before) {
    using enum PreviewWrite::Source;
    const CRect placed = sheetDC ? sheet : CRect();
    CRgn writable = writablePixels(window);
    const PreviewPaint paint = planPreview(client, placed, before, writable);
    std::optional<CBrush> grey;
    for (const auto& [source, to, from] : paint.writes) {
        if (source == kGrey) {
            if (!grey)
                grey = CBrush::Solid(kBackground);
            FillRect(window, &to, *grey);
        } else {
            BitBlt(window, to.left, to.top, to.Width(), to.Height(), source == kSheet ? sheetDC : window,
                   from.x, from.y, SRCCOPY);
        }
    }
    return {paint.shown, placed.TopLeft(), std::move(writable)};
}
