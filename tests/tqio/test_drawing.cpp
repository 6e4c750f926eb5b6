#include "tqio/test_drawing.h"

#include <fx/app.h>

#include <algorithm>
#include <cmath>

namespace {

CString describe(double x, double y) {
    // A little more than a half, so that a point cut at half a pixel outside the page counts as on its edge.
    const auto whole = [](double value) { return std::lround(value - std::copysign(0.01, value)); };
    return CString::Format("%ld,%ld", whole(x), whole(y));
}

} // namespace

CString samplePath(const char* name) {
    const CString program = fx::programPath();
    return program.Left(program.FindLastOf("\\") + 1) + name;
}

std::string dxfText(std::initializer_list<std::string> sections) {
    std::string text;
    for (const std::string& section : sections)
        text += "0|SECTION|2|" + section + "|0|ENDSEC|";
    text += "0|EOF";
    std::ranges::replace(text, '|', '\n');
    return text;
}

DrawingPtr openFile(const CString& path) {
    DrawingPtr drawing(CDrawing::CreateDrawing(CDrawing::kDrawingFile));
    REQUIRE(drawing->open(tq_A2U(path), 0) == CDrawing::kOpened);
    return drawing;
}

DrawingPtr openDxf(std::initializer_list<std::string> sections) {
    const TempFolder folder;
    return openFile(folder.write("test.dxf", dxfText(sections)));
}

void RecordingDevice::drawPoint(double x, double y, double) {
    shapes.push_back(describe(x, y));
}

void RecordingDevice::lineTo(double x, double y, double) {
    shapes.push_back(describe(m_position.x, m_position.y) + '-' + describe(x, y));
    strokes.push_back({m_position, {x, y}, m_color, m_width});
    m_position = {x, y};
}

void RecordingDevice::drawPolygon(int32_t first, int32_t last, const ExportVertex* vertices) {
    CString shape = "fill";
    for (int32_t index = first; index <= last; ++index)
        shape += " " + describe(vertices[index].x, vertices[index].y);
    shapes.push_back(shape);
}

RecordingDevice plot(CDrawing& drawing, Plot job) {
    const ViewPoint first = drawing.worldToView(job.area.first);
    const ViewPoint second = drawing.worldToView(job.area.second);
    drawing.saveView();
    drawing.setViewWindow(first, second, job.area.width * job.scale, job.area.height * job.scale);
    drawing.setExportDevice(&job.device);
    drawing.renderToDevice(0, 0, 0, 0, job.usePlotStyle, job.usePenSet, 1, job.lineWeightScale, 1, 0);
    drawing.setExportDevice(nullptr);
    drawing.restoreView();
    return job.device;
}
