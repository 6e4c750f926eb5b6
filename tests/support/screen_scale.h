// Sizes in pixels at the DPI of the run.
#pragma once

#include "support/display.h"
#include "util/dpi_scale.h"

#include <doctest/doctest.h>

/// The scale of the screen. Fails the test when the display did not take the DPI that the run asked for.
inline DpiScale screenScale() {
    REQUIRE(screenDpi() == requestedDpi());
    return DpiScale(screenDpi());
}
