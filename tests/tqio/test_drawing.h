// Small DXF files written in place, and a device that notes what is drawn.
#pragma once

#include "support/temp_folder.h"
#include "support/test.h"

#include <tqio/tqio.h>

/// One of the sample files beside the test program.
CString samplePath(const char* name);

/// The text of a DXF file from sections such as "ENTITIES|0|LINE|10|5": each "|" is a line break.
std::string dxfText(std::initializer_list<std::string> sections);

/// Each requires that the drawing opens.
DrawingPtr openFile(const CString& path);
DrawingPtr openDxf(std::initializer_list<std::string> sections);

class RecordingDevice : public CDwgExport {
public:
    struct Stroke {
        WorldPoint from;
        WorldPoint to;
        COLORREF color;
        double width;
    };

    /// The lines, points and polygons, rounded to whole units: "0,0-10,0", "5,5" and "fill 0,0 4,0 4,4".
    CStringArray shapes;
    std::vector<Stroke> strokes;
    bool fills = true;
    COLORREF background = RGB(255, 255, 255);

    void drawPoint(double x, double y, double z) override;
    void moveTo(double x, double y, double) override { m_position = {x, y}; }
    void lineTo(double x, double y, double z) override;
    void drawPolygon(int32_t first, int32_t last, const ExportVertex* vertices) override;
    bool canFill() override { return fills; }
    void setColor(COLORREF color, int32_t) override { m_color = color; }
    void setLineWidth(double width) override { m_width = width; }
    COLORREF backgroundColor() override { return background; }
    void reserved4(ReservedArguments<56>) override {}

private:
    WorldPoint m_position;
    COLORREF m_color = CLR_INVALID;
    double m_width = -1;
};

/// How `plot` renders; by default one drawing unit is one device unit.
struct Plot {
    DrawingArea area{{0, 0}, {100, 100}, 100, 100};
    double scale = 1;
    bool usePlotStyle = false;
    bool usePenSet = false;
    double lineWeightScale = 1;
    RecordingDevice device = {};
};

/// Renders an area the way a host prints it.
RecordingDevice plot(CDrawing& drawing, Plot job = {});
