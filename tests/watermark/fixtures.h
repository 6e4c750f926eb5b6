// What the watermark tests share.
#pragma once

#include "support/test.h"
#include "watermark/watermark_storage.h"

#include <tqio/dwg_export.h>

#include <algorithm>
#include <cmath>

// With this, doctest prints a Point2D in a failed CHECK or a CAPTURE as its coordinates, such as
// (3, 1).
template <>
struct doctest::StringMaker<Point2D> {
    static String convert(Point2D point) { return CString::Format("(%g, %g)", point.x, point.y).GetString(); }
};

using Points = std::vector<Point2D>;

// Compares the straight distance, not each axis by itself. A NaN coordinate makes the comparison
// false, so such a point is near nothing.
inline bool isNear(Point2D a, Point2D b, double tolerance = 1e-6) {
    return std::hypot(a.x - b.x, a.y - b.y) <= tolerance;
}

// Gives the settings part of a watermark, so that an assignment or a comparison through it leaves
// out whatever CWaterMark adds. The reference lives no longer than the mark.
inline WaterMarkSettings& settingsOf(CWaterMark& mark) {
    return mark;
}

/// A list of watermarks with these settings, not yet built.
inline WaterMarkList listOf(std::initializer_list<WaterMarkSettings> settings) {
    WaterMarkList list;
    for (const WaterMarkSettings& each : settings)
        settingsOf(*list.addTail()) = each;
    return list;
}

inline CStringArray namesOf(const WaterMarkList& list) {
    CStringArray names;
    for (const CWaterMark& mark : list)
        names.push_back(mark.Name);
    return names;
}

/// A host's device that notes the calls and the geometry it receives.
class NotingDevice : public CDwgExport {
public:
    explicit NotingDevice(bool fills = true) : m_fills(fills) {}

    /// The names of the calls, a run of equal ones noted once.
    CStringArray calls;
    /// Each polygon, triangle or run of lines.
    std::vector<Points> shapes;
    // One entry for each drawPolyPolygon call, even where `calls` folds a run of them into one.
    std::vector<uint32_t> polygonsPerCall;

    /// The lower left and upper right corners of all the shapes.
    std::pair<Point2D, Point2D> bounds() const {
        // Without shapes the infinities stay as they are, with low above high.
        Point2D low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
        for (const Points& shape : shapes) {
            for (const Point2D point : shape) {
                low = {std::min(low.x, point.x), std::min(low.y, point.y)};
                high = {std::max(high.x, point.x), std::max(high.y, point.y)};
            }
        }
        return {low, high};
    }

    bool beginEntity(const char* name, const char* layer, const char* handle, COLORREF color,
                     const char* linetype, int32_t a, int32_t b, int32_t c, int32_t d, int32_t e) override {
        note(CString::Format("begin %s %s %s %06lX %s %d%d%d%d%d", name, layer, handle, color, linetype, a, b,
                             c, d, e));
        return true;
    }
    void endEntity() override { note("end"); }
    void setColor(COLORREF color, int32_t) override {
        // Notes colorMode as it stands at the time of the call; the second argument is ignored.
        note(CString::Format("color %06lX in mode %d", color, colorMode));
    }
    bool canFill() override {
        note("canFill");
        return m_fills;
    }
    void moveTo(double x, double y, double) override {
        note("lines");
        shapes.push_back({{x, y}});
    }
    // Extends the latest shape, so a moveTo has to come first to open one.
    void lineTo(double x, double y, double) override { shapes.back().push_back({x, y}); }
    void drawPolygon(int32_t first, int32_t last, const ExportVertex* vertices) override {
        note(CString::Format("polygon %d to %d", first, last));
        // Both indices are inclusive: 2 to 5 is four vertices.
        addShape(vertices + first, last - first + 1);
    }
    void drawPolyPolygon(const ExportVertex* vertices, const int32_t* counts, uint32_t polygons) override {
        note("polyPolygon");
        polygonsPerCall.push_back(polygons);
        // The step moves past the polygon just read before i goes up: with counts of 4 and 3, the
        // second polygon starts at vertex 4.
        for (uint32_t i = 0; i < polygons; vertices += counts[i++])
            addShape(vertices, counts[i]);
    }
    void reserved4(ReservedArguments<56>) override {}

private:
    // Only neighbours are compared, so "lines", "lines", "end", "lines" is noted as "lines",
    // "end", "lines".
    void note(const CString& call) {
        if (calls.empty() || calls.back() != call)
            calls.push_back(call);
    }
    void addShape(const ExportVertex* vertices, int count) {
        shapes.emplace_back();
        for (const ExportVertex& vertex : std::span(vertices, count))
            shapes.back().push_back({vertex.x, vertex.y});
    }

    bool m_fills;
};
