// The DPI of the screen that shows a window.
#pragma once

#include "util/dpi_scale.h"

#include <fx/wnd.h>

DpiScale dpiScaleOf(HWND window);
