#include "printing/preview_painting.h"

#include <fx/gdi.h>

namespace {

constexpr COLORREF kBackground = RGB(0xC0, 0xC0, 0xC0);

} // namespace

PreviewParts splitClientArea(const CRect& client, const CRect& sheet) {
    CRect shown;
    if (!IntersectRect(&shown, &client, &sheet))
        return {{}, {client}};
    return {
        shown,
        {
            CRect(client.left, client.top, client.right, shown.top),
            CRect(client.left, shown.bottom, client.right, client.bottom),
            CRect(client.left, shown.top, shown.left, shown.bottom),
            CRect(shown.right, shown.top, client.right, shown.bottom),
        },
    };
}

void paintPreview(HDC window, const CRect& client, HDC sheetDC, const CRect& sheet) {
    const PreviewParts parts = splitClientArea(client, sheetDC ? sheet : CRect());
    if (const CRect& shown = parts.sheet; !IsRectEmpty(&shown))
        BitBlt(window, shown.left, shown.top, shown.Width(), shown.Height(), sheetDC, shown.left - sheet.left,
               shown.top - sheet.top, SRCCOPY);
    const CBrush grey = CBrush::Solid(kBackground);
    for (const CRect& strip : parts.grey)
        if (!IsRectEmpty(&strip))
            FillRect(window, &strip, grey);
}
