#pragma once

#include "geometry.h"

namespace tqio {

struct RenderOptions {
    /// An ExportColorMode.
    int colorMode = kTrueColors;
    /// Colours and widths come from the pen table.
    bool usePens = false;
    /// Otherwise the drawing's line weights are multiplied by this.
    double lineWeightScale = 0;
};

/// How the current layout is seen: the view direction holds for model space only.
Projection projectionOf(const Model& model);

/// Draws what the view shows of the current layout.
void render(const Model& model, const View& view, const RenderOptions& options, CDwgExport& device);

} // namespace tqio
