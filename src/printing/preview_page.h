// The picture of a printed sheet.
#pragma once

#include "imaging/dib.h"

#include <tqui/plot_style.h>
#include <tqui/print_job.h>

/// What the print dialog hands to the preview. Lengths are in printer pixels.
struct PreviewJob {
    /// Without one the sheet stays blank.
    CDrawing* drawing = nullptr;
    PrintArea area;
    /// Per drawing unit.
    double scale = 1;
    CPoint offset;
    int rotation = 0;
    CSize physicalSize;
    /// The margins that cannot be printed on, taken to be the same on opposite sides.
    CPoint physicalOffset;
};

/// The whole sheet in preview pixels, of which there are `zoom` to a printer pixel.
CSize previewPageSize(CSize physicalSize, double zoom);

/// Replaces `page` with the sheet as it would be printed; it stays empty when memory is short. The drawing
/// is left with the view that it had and without a device, also when it throws.
void renderPreviewPage(CDib& page, const PreviewJob& job, const PlotStyleSettings& style, double zoom);
