#pragma once

#include <fx/api.h>

#include <map>
#include <optional>

namespace tqio {

struct PlotStyle {
    /// Nothing when the drawing's colour is kept.
    std::optional<COLORREF> color;
    double millimetres = 0;
};

/// By drawing colour.
using PlotStyleTable = std::map<int, PlotStyle>;

/// Reads a ".ctb" file; nothing when it is missing or damaged.
std::optional<PlotStyleTable> readPlotStyleTable(const char* path);

} // namespace tqio
