/*
 * Takes the scale from the horizontal pixels per logical inch of the window's device context.
 */
#include "controls/window_dpi.h"

#include <fx/gdi.h>

DpiScale dpiScaleOf(HWND window) {
    return DpiScale(GetDeviceCaps(CClientDC(window), LOGPIXELSX));
}
