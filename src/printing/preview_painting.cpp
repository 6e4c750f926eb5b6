#include "printing/preview_painting.h"

#include <fx/gdi.h>

namespace {

constexpr COLORREF kBackground = RGB(0xC0, 0xC0, 0xC0);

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

CRect paintPreview(HDC window, const CRect& client, HDC sheetDC, const CRect& sheet, const CRect& notGrey) {
    const CRect placed = sheetDC ? sheet : CRect();
    const CRect shown = splitArea(client, placed).sheet;
    if (!IsRectEmpty(&shown))
        BitBlt(window, shown.left, shown.top, shown.Width(), shown.Height(), sheetDC, shown.left - sheet.left,
               shown.top - sheet.top, SRCCOPY);

    CRect stale;
    IntersectRect(&stale, &notGrey, &client);
    const CBrush grey = CBrush::Solid(kBackground);
    for (const CRect& strip : splitArea(stale, placed).rest)
        if (!IsRectEmpty(&strip))
            FillRect(window, &strip, grey);
    return shown;
}
