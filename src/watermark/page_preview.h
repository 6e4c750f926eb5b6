#pragma once

#include "controls/cavus.h"
#include "imaging/gdi_device.h"
#include "imaging/print_device.h"
#include "watermark/page_size.h"

#include <functional>

/// The canvas of both watermark dialogs: a white page, shrunk to fit, in the middle of a grey ground.
class CPagePreview : public CCavus {
public:
    /// Draws on an output of `width` by `height` pixels, of which a point is `scale`.
    using Painter = std::function<void(CDwgExport* device, uint32_t width, uint32_t height, double scale)>;

    /// Once the window is attached: shows the ground alone.
    void initialize();
    /// Shows the page at once. Of one that comes out thinner than two pixels only the ground is shown.
    void show(PageSize page, const Painter& paint);

private:
    /// False when there is no bitmap for this page.
    bool renderPage(PageSize page, CSize room, const Painter& paint);

    CGDIDevice m_bitmap;
    CPrintDevice m_device;
};
