// Painting the preview's client area in one pass, with no back buffer.
#pragma once

#include <fx/geometry.h>

#include <array>

/// The client area cut into the part of the sheet that it shows and the grey around that, in rectangles that
/// do not overlap. The strips above and below the sheet span the whole width, those beside it only its rows.
struct PreviewParts {
    /// Empty when the sheet is out of sight.
    CRect sheet;
    /// Some may be empty.
    std::array<CRect, 4> grey;
};

PreviewParts splitClientArea(const CRect& client, const CRect& sheet);

/// Copies the visible part of the sheet from `sheetDC`, which shows it with its top-left corner at (0, 0),
/// and fills the rest of the client area grey. Each pixel is written once, so that no step of a pan flickers.
/// Without a `sheetDC` the whole client area is grey.
void paintPreview(HDC window, const CRect& client, HDC sheetDC, const CRect& sheet);
