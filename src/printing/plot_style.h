#pragma once

#include <tqui/plot_style.h>

/// The record behind currentPlotStyle.
extern PlotStyleSettings g_currentPlotStyle;

bool operator==(const PlotStyleSettings& left, const PlotStyleSettings& right);
