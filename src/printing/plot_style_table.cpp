/*
 * Turns a plot-style table into pens by asking a TqIO reader for one entry per colour index, and
 * derives the pen set's name from the file's. Widths arrive in millimetres and are stored in
 * inches.
 */
#include "printing/plot_style_table.h"

#include "util/color_index.h"
#include "util/paths.h"
#include "util/units.h"

#include <tqio/tqio.h>

#include <cmath>

namespace {

constexpr int16_t kTrueColor = -1;
constexpr int16_t kForeground = 7;

} // namespace

bool isPlotStyleTable(const CString& path) {
    return getFileExt(path).EqualsNoCase(".ctb");
}

CString penSetNameOfTable(const CString& path) {
    return "AutoCAD-" + getFileBaseName(path);
}

bool readPlotStyleTable(const char* path, ForegroundPen foreground, PenTable& pens) {
    const DrawingPtr reader(CDrawing::CreateDrawing(CDrawing::kPlotStyleReader));
    if (!reader || !reader->loadPlotStyleTable(path))
        return false;
    for (int16_t i = 0; i < TqUI::kColorCount; ++i) {
        int16_t colorIndex = i;
        COLORREF color = 0;
        double millimetres = 0;
        reader->getPlotStyleEntry(i, &colorIndex, &color, &millimetres);
        // Only an entry that reads 0 is put back to 7 here; another colour given to pen 7 stands.
        if (foreground == ForegroundPen::keepsItsColor && i == kForeground && colorIndex == 0)
            colorIndex = kForeground;
        else if (colorIndex == kTrueColor)
            colorIndex = GetTrueColorIndex(color);
        pens[i].colorIndex = isColorIndex(colorIndex) ? colorIndex : i;
        // 0.254 mm becomes 0.01 inch; an infinite width or one that is no number becomes 0.
        pens[i].width = std::isfinite(millimetres) ? millimetres / kMillimetresPerInch : 0;
    }
    return true;
}
