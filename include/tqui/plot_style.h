// Plot styles: how the colours and line weights of a drawing become ink.
#pragma once

#include <tqui/api.h>

#include <cstddef>
#include <cstdint>

struct PlotStyleSettings {
    /// Values of bkColorForAllLayouts. With 0 or less the user is not offered a background colour.
    enum BackgroundScope : int32_t { kNoBackground = -1, kCurrentLayout = 1, kAllLayouts = 2 };

    bool usePlotStyle = true;
    /// Render with the pens of <tqui/pen_sets.h>.
    bool usePenSet = false;
    /// The line-weight scale holds for model space only; paper space is rendered with 1.
    bool modelSpaceOnly = true;
    /// The user's "Use default Lineweight". The dialog never sets it together with usePenSet.
    bool scaleLineWeight = false;
    double lineWeightScale = 1.0;
    /// An ExportColorMode: 0 true colours, 1 grey levels, 2 all black.
    int32_t colorMode = 0;
    /// In millimetres.
    float minPenWidth = 0;
    COLORREF bkColor = RGB(255, 255, 255);
    int32_t bkColorForAllLayouts = kNoBackground;
};
static_assert(sizeof(PlotStyleSettings) == 32 && offsetof(PlotStyleSettings, scaleLineWeight) == 3 &&
              offsetof(PlotStyleSettings, lineWeightScale) == 8 &&
              offsetof(PlotStyleSettings, colorMode) == 16 &&
              offsetof(PlotStyleSettings, minPenWidth) == 20 && offsetof(PlotStyleSettings, bkColor) == 24 &&
              offsetof(PlotStyleSettings, bkColorForAllLayouts) == 28);

/// Reads a style from a key below HKEY_CURRENT_USER and makes it the current one. What is not stored has its
/// default, except that the colour mode is all black; so has a number that is no finite one. Without the key
/// `style` gets just those values, the current style stays, and the result is false.
TQUI_FUNCTION bool loadPlotStyleDialogFromRegistry(const char* key, PlotStyleSettings* style);

/// Stores a style in a key below HKEY_CURRENT_USER and makes it the current one. False, with nothing changed,
/// when the key cannot be created.
TQUI_FUNCTION bool savePlotStyleToRegistry(const char* key, const PlotStyleSettings* style);

/// The style that was loaded or saved last; the defaults before that. The record belongs to the library.
TQUI_FUNCTION PlotStyleSettings* currentPlotStyle();

namespace TqUI {

/// The one flag of showPlotStyleDialog that has an effect.
inline constexpr int kHideColorMode = 2;

} // namespace TqUI

/// Lets the user edit the fields of a PlotStyleSettings, which are written back only when the result is true.
/// Neither the registry nor the current style is touched, but the user may edit the pen sets from here. A
/// minimum width above 99.99 is not shown; one above 100 is never accepted. A line-weight scale below 0.0001,
/// or one that is no finite number, comes back as 1. False at once for a null pointer.
TQUI_FUNCTION bool showPlotStyleDialog(bool* usePlotStyle, bool* usePenSet, bool* modelSpaceOnly,
                                       bool* scaleLineWeight, double* lineWeightScale, int* colorMode,
                                       int flags, float* minPenWidth, COLORREF* bkColor,
                                       int* bkColorForAllLayouts);
