#pragma once

#include <tqui/plot_style.h>

/// The record behind currentPlotStyle.
extern PlotStyleSettings g_currentPlotStyle;
