// Painting the preview's client area in one pass, with no back buffer.
#pragma once

#include <fx/geometry.h>

#include <array>

/// An area cut into the part of the sheet that it shows and the rest, in rectangles that do not overlap. The
/// strips above and below the sheet span the whole width, those beside it only its rows.
struct PreviewParts {
    /// Empty when the sheet is out of sight.
    CRect sheet;
    /// Some may be empty.
    std::array<CRect, 4> rest;
};

PreviewParts splitArea(const CRect& area, const CRect& sheet);

/// Copies the visible part of the sheet from `sheetDC`, which shows it with its top-left corner at (0, 0),
/// and fills grey what else of `notGrey` lies in the client area: the whole client area for a new picture, or
/// where the sheet was for one that moved it. Each pixel is written once at most, so that no step of a pan
/// flickers. Without a `sheetDC` nothing shows the sheet. Returns the part of the client area that shows it.
CRect paintPreview(HDC window, const CRect& client, HDC sheetDC, const CRect& sheet, const CRect& notGrey);
