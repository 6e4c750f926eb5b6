#include "controls/painted_static.h"

LRESULT CPaintedStatic::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The stock control answers these by painting itself at once, with no WM_PAINT, so they have to pass it
    // by.
    if (message != WM_ENABLE && message != WM_SETTEXT && message != WM_UPDATEUISTATE)
        return CStatic::WindowProc(message, wParam, lParam);
    Invalidate();
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}
