#pragma once

#include <fx/gdi.h>
#include <tqio/tqio.h>

#include <optional>
#include <vector>

/// Where a page lands on a device context.
struct Placement {
    /// Of the page, in the context's pixels.
    double centreX = 0;
    double centreY = 0;
    /// Counter-clockwise.
    double degrees = 0;
    double pixelsPerUnit = 1;
};

/// The host's own output device: TqIO renders drawings into it, and TqUI watermarks.
class GdiDevice final : public CDwgExport {
public:
    GdiDevice(HDC dc, const Placement& placement, COLORREF background = RGB(255, 255, 255));

    bool beginDraw(int32_t, int32_t, int32_t, double width, double height, int32_t) override;
    bool endDraw() override;
    void drawPoint(double x, double y, double) override;
    void moveTo(double x, double y, double) override;
    void lineTo(double x, double y, double) override;
    void drawArc(double x, double y, double, double radius, double startAngle, double endAngle) override;
    void drawPolygon(int32_t first, int32_t last, const ExportVertex* vertices) override;
    void drawPolyPolygon(const ExportVertex* vertices, const int32_t* counts, uint32_t polygonCount) override;
    bool canFill() override { return true; }
    void reserved4(ReservedArguments<56>) override {}
    void setColor(COLORREF color, int32_t) override;
    void setLineWidth(double width) override;
    COLORREF backgroundColor() override { return m_background; }

private:
    /// A pen and a brush, selected for as long as they exist.
    struct Ink {
        Ink(HDC dc, COLORREF color, int width)
            : pen(PS_SOLID, width, color), brush(CBrush::Solid(color)), penSelected(dc, pen),
              brushSelected(dc, brush) {}

        CPen pen;
        CBrush brush;
        CSelection penSelected;
        CSelection brushSelected;
    };

    POINT map(double x, double y) const;

    HDC m_dc;
    Placement m_placement;
    double m_cos;
    double m_sin;
    COLORREF m_background;
    double m_pageWidth = 0;
    double m_pageHeight = 0;
    COLORREF m_color = RGB(0, 0, 0);
    int m_penWidth = 0;
    std::optional<Ink> m_ink;
};

/// How a drawing's colours and line weights are rendered.
struct RenderStyle {
    bool usePlotStyle = false;
    bool usePenSet = false;
    double lineWeightScale = 1;
};

/// Renders an area of the drawing as a page of width x height device units, and leaves its view as it was.
void renderArea(CDrawing& drawing, const DrawingArea& area, CDwgExport& device, double width, double height,
                const RenderStyle& style = {});
