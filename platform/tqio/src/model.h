// What is kept of a drawing file.
#pragma once

#include <fx/string.h>
#include <tqio/tqio.h>

#include <map>
#include <numbers>
#include <optional>

namespace tqio {

/// The colour index that is black on light paper and white on dark.
inline constexpr uint8_t kForegroundColor = 7;

struct Linetype {
    CString name;
    CString description = {};
    /// In drawing units: a dash is positive, a gap negative and a dot 0. Empty for a continuous line.
    std::vector<double> pattern = {};
};

struct Layer {
    CString name;
    bool on = true;
    uint8_t colorIndex = kForegroundColor;
    size_t linetype = 0;
    double millimetres = 0;
};

struct Vertex {
    WorldPoint point;
    /// The tangent of a quarter of the counter-clockwise arc to the next vertex; 0 for a straight line.
    double bulge = 0;
};

/// Every kind of entity is a path: a point is one vertex, a circle two half arcs, and a closed path repeats
/// its first vertex.
struct Entity {
    CString type;
    CString handle;
    std::vector<Vertex> path;
    /// The z axis of the coordinate system that the vertices are in.
    WorldPoint normal{0, 0, 1};
    bool filled = false;

    size_t layer = 0;
    /// Each is the layer's unless the entity has its own.
    std::optional<uint8_t> colorIndex;
    std::optional<size_t> linetype;
    std::optional<double> millimetres;
    double linetypeScale = 1;
};

struct Layout {
    CString name;
    std::vector<Entity> entities = {};
};

/// In radians; the plan view by default.
struct ViewDirection {
    double fromXAxis = 1.5 * std::numbers::pi;
    double fromXYPlane = 0.5 * std::numbers::pi;
};

/// Layers and entities refer to layers and linetypes by index, so renaming breaks nothing.
struct Model {
    std::vector<Linetype> linetypes{{"Continuous", "Solid line"}};
    std::vector<Layer> layers{{"0"}};
    std::vector<Layout> layouts{{"Model"}};
    size_t currentLayout = 0;
    ViewDirection direction;

    double linetypeScale = 1;
    bool paperSpaceLinetypeScaling = true;
    int16_t linearUnits = 2;
    int16_t linearPrecision = 4;

    std::map<SummaryKind, CString> summary;
    /// The font files that the text styles name.
    CStringArray fonts;
};

} // namespace tqio
