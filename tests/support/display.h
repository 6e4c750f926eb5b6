// Tests whose names hold "DPI" run once more on a display of 120 and of 144 dots per inch, which the scripts
// give the program's whole prefix before it starts.
#pragma once

#include <fx/gdi.h>

#include <cstdlib>

/// The dots per inch that this run was started for. It goes by the request, so that a test fails when the
/// display did not take it.
inline int requestedDpi() {
    const char* dpi = std::getenv("TQUI_DPI");
    return dpi ? std::atoi(dpi) : USER_DEFAULT_SCREEN_DPI;
}

/// The dots per inch of the screen, by which the dialogs' fonts and templates are scaled.
inline int screenDpi() {
    return GetDeviceCaps(CScreenDC(), LOGPIXELSY);
}
