/*
 * Renders the drawing of a print job into a 24-bit bitmap of the whole sheet. renderPreviewPage
 * makes the bitmap white, and drawArea then hands its context to a print device, lets the drawing
 * export to that device and renders the print area. The view is saved twice, with the screen size
 * by KeptScreen and again inside drawArea, and the two are undone in reverse order.
 */
#include "printing/preview_page.h"

#include "imaging/print_device.h"
#include "printing/print_scaling.h"
#include "util/truncate.h"

#include <tqui/pen_sets.h>

namespace {

constexpr COLORREF kPaperColor = RGB(255, 255, 255);

/// The print area in preview pixels, before it is turned.
struct AreaSize {
    double width;
    double height;
};

/// Clips the context to the printable part, turns its y upwards, and gives it to the device.
void placeOnPage(CPrintDevice& device, HDC page, const PreviewJob& job, AreaSize area, double zoom) {
    // A sheet of 5100 by 6600 with offsets of 150 at zoom 0.1 gives 510 by 660 pixels and margins
    // of 15, so the clip runs from (15, 15) to (495, 645).
    const CSize size = previewPageSize(job.physicalSize, zoom);
    const CPoint margin(roundToPixel(job.physicalOffset.x * zoom), roundToPixel(job.physicalOffset.y * zoom));
    IntersectClipRect(page, margin.x, margin.y, size.cx - margin.x, size.cy - margin.y);

    const WindowMapping downwards = WindowMapping::of(page);
    const double turnedHeight = isSideways(job.rotation) ? area.width : area.height;
    // The fraction of the height is dropped before the margin is added: 600.7 and 15 give 615.
    downwards.flipped(truncateToInt(std::trunc(turnedHeight) + margin.y)).applyTo(page);

    device.setDC(page);
    // The device is told the mapping from before the flip, which `downwards` still holds.
    device.setMappingState(downwards.mode, downwards.extent.cx, downwards.extent.cy, downwards.origin.x,
                           downwards.origin.y, margin.y);
    device.setOffset(job.offset.x * zoom + margin.x, job.offset.y * zoom - margin.y);
    device.setRotation(job.rotation);
}

void handOverPens(const PlotStyleSettings& style, int dpi, double zoom) {
    // Without a plot style the shared pen sets stay as they are.
    if (!style.usePlotStyle)
        return;
    if (style.usePenSet) {
        CommonPenSets_SetDPI(dpi);
        CommonPenSets_SetScale(zoom);
        TqUI::g_printPenSet.UpdatePenSetsToTqIO();
    } else {
        CommonPenSets_Reset();
    }
}

void drawArea(HDC page, const PreviewJob& job, const PlotStyleSettings& style, double zoom) {
    // Drawing units times printer pixels per unit times zoom: 11 units at scale 300 and zoom 0.2
    // are 660 preview pixels.
    const AreaSize area{job.area.width * job.scale * zoom, job.area.height * job.scale * zoom};
    const int dpi = GetDeviceCaps(page, LOGPIXELSX);
    CPrintDevice device;
    device.scale = 1.0;
    device.setColorMode(static_cast<int16_t>(style.colorMode));
    device.setResolution(truncateToInt(dpi * zoom));
    placeOnPage(device, page, job, area, zoom);

    CDrawing& drawing = *job.drawing;
    bool viewSaved = false;
    // Declared after the device, so it detaches the device from the drawing before the device is
    // destroyed, also on a throw. The flag keeps a throw before saveView from restoring the view
    // that KeptScreen saved.
    const fx::ScopeExit finish([&] {
        drawing.setExportDevice(nullptr);
        device.endDraw();
        if (viewSaved)
            drawing.restoreView();
    });
    drawing.setColorMode(style.colorMode);
    drawing.setExportDevice(&device);
    // Both corners are converted while the host's view still applies, before setViewWindow
    // replaces it.
    const ViewPoint first = drawing.worldToView(job.area.first);
    const ViewPoint second = drawing.worldToView(job.area.second);
    drawing.saveView();
    viewSaved = true;
    drawing.setViewWindow(first, second, area.width, area.height);

    handOverPens(style, dpi, zoom);
    device.beginDraw(0, 0, 0, area.width, area.height, 0);
    drawing.applyChanges();
    const bool inPaperSpace = drawing.getCurrentLayout() > 0;
    const double lineWeightScale = inPaperSpace && style.modelSpaceOnly ? 1.0 : style.lineWeightScale;
    drawing.renderToDevice(0, 0, 0, 0, style.usePlotStyle, style.usePenSet, 1, lineWeightScale, 1, 0);
}

/// Keeps the screen of the host's view until the end of the scope.
class KeptScreen : fx::NonCopyable {
public:
    explicit KeptScreen(CDrawing& drawing) : m_drawing(drawing) {
        drawing.saveView();
        drawing.getScreenSize(&m_width, &m_height);
    }
    ~KeptScreen() {
        // The screen size goes back before the view, the reverse of the constructor.
        m_drawing.setScreenSize(truncateToInt(m_width), truncateToInt(m_height));
        m_drawing.restoreView();
    }

private:
    CDrawing& m_drawing;
    double m_width = 0;
    double m_height = 0;
};

} // namespace

CSize previewPageSize(CSize physicalSize, double zoom) {
    return {roundToPixel(physicalSize.cx * zoom), roundToPixel(physicalSize.cy * zoom)};
}

void renderPreviewPage(CDib& page, const PreviewJob& job, const PlotStyleSettings& style, double zoom) {
    const CSize size = previewPageSize(job.physicalSize, zoom);
    page.detach();
    if (!page.create(size.cx, size.cy, 24))
        return;
    const CDC& dc = page.beginDraw(nullptr);
    dc.FillSolidRect({{}, size}, kPaperColor);
    if (job.drawing) {
        const KeptScreen screen(*job.drawing);
        drawArea(dc, job, style, zoom);
    }
    page.endDraw();
}
