#pragma once

#include "imaging/window_mapping.h"

#include <fx/gdi.h>
#include <tqio/dwg_export.h>

#include <span>
#include <vector>

/// The output device that draws with GDI. Page coordinates are turned inside the page, offset and truncated;
/// the owner gives the context a mapping with y upwards, and calls beginDraw and endDraw around each page.
class CPrintDevice : public CDwgExport {
public:
    /// The context stays the caller's.
    void setDC(HDC dc) { m_dc = dc; }
    /// Added to every point after the turn.
    void setOffset(double x, double y) { m_offset = {x, y}; }
    /// 1, 2 or 3 quarter turns counter-clockwise; any other value draws unturned.
    void setRotation(int quarterTurns) { m_rotation = quarterTurns; }
    /// The mapping that the context had before the owner flipped it, in which images are drawn, and a shift
    /// that is added to every y.
    void setMappingState(int mode, int extentX, int extentY, int originX, int originY, int yShift);

    bool beginDraw(int32_t, int32_t, int32_t, double width, double height, int32_t) override;
    /// Also ends the clips that are still open.
    bool endDraw() override;

    /// Fewer than three vertices clip nothing, but are paired with an endClip all the same.
    void setClipPolygon(int32_t count, const ExportVertex* vertices) override;
    void endClip() override;

    void drawImage(double x, double y, double width, double height, double, int32_t pixelWidth,
                   int32_t pixelHeight, int32_t, HBITMAP image, double, double) override;
    bool canDrawImage() override { return true; }

    void drawPoint(double x, double y, double z) override;
    void moveTo(double x, double y, double z) override;
    void lineTo(double x, double y, double z) override;
    void drawArc(double x, double y, double z, double radius, double startAngle, double endAngle) override;
    void drawPolygon(int32_t first, int32_t last, const ExportVertex* vertices) override;
    void drawPolyPolygon(const ExportVertex* vertices, const int32_t* counts, uint32_t polygonCount) override;
    bool canFill() override { return true; }
    void reserved4(ReservedArguments<56>) override {}

    void setColor(COLORREF color, int32_t colorIndex) override;
    void setLineWidth(double width) override;

private:
    struct Point {
        double x = 0;
        double y = 0;
    };

    bool isSideways() const { return m_rotation == 1 || m_rotation == 3; }
    /// The height of the page as it lies on the device.
    double turnedHeight() const { return isSideways() ? m_paperWidth : m_paperHeight; }
    Point turnAndOffset(double x, double y) const;
    CPoint toDevice(double x, double y) const;
    std::vector<CPoint> toDevice(std::span<const ExportVertex> vertices) const;

    void renewPen();
    /// Runs a SaveDC or RestoreDC. A saved state must not hold the pen or the brush, which may be deleted
    /// before it is restored.
    template <class Call>
    int withoutTools(Call call);

    double m_paperWidth = 0;
    double m_paperHeight = 0;
    Point m_offset;
    int m_rotation = 0;
    HDC m_dc = nullptr;
    /// The SaveDC level of each open clip, the innermost last; 0 for one that was ignored.
    std::vector<int> m_clipLevels;
    /// After the mapping by the colour mode.
    COLORREF m_color = 0;
    double m_lineWidth = 0;
    COwnedSelection<CPen> m_pen;
    COwnedSelection<CBrush> m_brush;
    WindowMapping m_callerMapping;
    int m_yShift = 0;
};
