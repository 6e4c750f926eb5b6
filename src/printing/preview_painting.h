// Painting the preview's client area in one pass, with no back buffer.
#pragma once

#include <fx/gdi.h>

#include <array>
#include <vector>

/// An area cut into the part of the sheet that it shows and the rest, in rectangles that do not overlap. The
/// strips above and below the sheet span the whole width, those beside it only its rows.
struct PreviewParts {
    /// Empty when the sheet is out of sight.
    CRect sheet;
    /// Some may be empty.
    std::array<CRect, 4> rest;
};

PreviewParts splitArea(const CRect& area, const CRect& sheet);

/// What a paint left on the window, for the next one to build on.
struct PreviewPicture {
    /// The part of the client area that shows the sheet; the rest is grey.
    CRect shown;
    /// Where the sheet's top-left corner was.
    CPoint origin;
    /// The pixels of the client area that the paint could write: for a window's context those on the screen,
    /// and in a WM_PAINT only those to be painted. A null region for a bitmap's context: all of them.
    CRgn written;
};

/// One write of a paint, to a rectangle of the client area.
struct PreviewWrite {
    enum class Source { kSheet, kWindow, kGrey };

    Source source;
    CRect to;
    /// Where a copy reads, in the sheet or in the client area.
    CPoint from;
};

/// The writes of a paint, in the order to make them, and what it will show.
struct PreviewPaint {
    CRect shown;
    std::vector<PreviewWrite> writes;
};

/// Plans what paintPreview does, for a sheet placed at `sheet` (empty for none), in a window whose context
/// can write `writable` now (a null region: all of it).
PreviewPaint planPreview(const CRect& client, const CRect& sheet, const PreviewPicture* before,
                         HRGN writable);

/// Paints the sheet, copied from `sheetDC`, which shows it with its top-left corner at (0, 0), with grey
/// around it: in all of the client area, or for a step of a pan from the picture `before` that the window
/// shows. A step fills grey only where the sheet was, and moves within the window what stays in sight of
/// the sheet, where the last paint wrote it and all of it is on the screen: a copy within the window reads
/// what was written last, while one from the sheet reads a bitmap far larger than the window. Only what
/// comes into sight is copied from the sheet. Each pixel is written once at most, so that no step flickers.
/// Without a `sheetDC` nothing shows the sheet.
PreviewPicture paintPreview(HDC window, const CRect& client, HDC sheetDC, const CRect& sheet,
                            const PreviewPicture* before = nullptr);
