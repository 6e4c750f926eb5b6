/*
 * Copies screen pixels into bitmaps. The window variants work out a rectangle in screen
 * coordinates and end in captureScreenRect, and the Dib variants convert the resulting bitmap.
 * Because the pixels come from the screen, whatever covers a window is copied with it.
 */
#include "imaging/screen_capture.h"

#include "imaging/bitmap_painting.h"
#include "imaging/dib_conversion.h"
#include "imaging/palette.h"

namespace {

PackedDib toDib(HBITMAP captured) {
    return bitmapToDib(captured, createSystemPalette());
}

} // namespace

CBitmap captureScreenRect(const CRect& rect) {
    const COwnedDC screen(CreateDCA("DISPLAY", nullptr, nullptr, nullptr));
    const CRect bounds(0, 0, GetDeviceCaps(screen, HORZRES), GetDeviceCaps(screen, VERTRES));
    CRect area;
    // The copy is cut to the screen, so the bitmap can be smaller than rect: x from -50 to 200
    // gives 200 columns.
    if (!IntersectRect(&area, &rect, &bounds))
        return {};
    CBitmap bitmap = CBitmap::Compatible(screen, area.Size());
    if (!bitmap || !BitBlt(BitmapDC(bitmap, screen), 0, 0, area.Width(), area.Height(), screen, area.left,
                           area.top, SRCCOPY))
        return {};
    return bitmap;
}

CBitmap captureWindow(HWND window, CaptureMode mode) {
    CRect rect;
    if (mode == kCaptureWholeWindow && GetWindowRect(window, &rect))
        return captureScreenRect(rect);
    if (mode == kCaptureClientArea && GetClientRect(window, &rect))
        return captureWindowRect(window, rect);
    return {};
}

CBitmap captureWindowRect(HWND window, const CRect& clientRect) {
    if (!IsWindow(window))
        return {};
    RECT onScreen = clientRect;
    // Passing two points maps the corners as one rectangle, which keeps left and right in order
    // for mirrored windows too.
    MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&onScreen), 2);
    return captureScreenRect(onScreen);
}

PackedDib captureScreenRectAsDib(const CRect& rect) {
    return toDib(captureScreenRect(rect));
}

PackedDib captureWindowAsDib(HWND window, CaptureMode mode) {
    return toDib(captureWindow(window, mode));
}

PackedDib captureWindowRectAsDib(HWND window, const CRect& clientRect) {
    return toDib(captureWindowRect(window, clientRect));
}
