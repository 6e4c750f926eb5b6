// Tests whose names hold "DPI" run once more on a screen of 144 DPI, which TQUI_DPI asks for. They hold at
// whatever DPI the screen has.
#pragma once

#include "util/dpi_scale.h"

#include <fx/gdi.h>

#include <doctest/doctest.h>

#include <cstdlib>

/// The screen's. Fails the test when the run asked for another, which did not take effect.
inline DpiScale screenDpi() {
    const int dpi = GetDeviceCaps(CScreenDC(), LOGPIXELSX);
    if (const char* requested = std::getenv("TQUI_DPI"))
        REQUIRE(dpi == std::atoi(requested));
    return DpiScale(dpi);
}
