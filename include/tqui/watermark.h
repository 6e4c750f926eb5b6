// Watermarks: texts that are stamped onto prints and converted pages.
//
// A handle holds a list of watermarks, which are drawn in order. Their texts may name the drawing, its
// layout, and the date and time. These are filled in when the handle is made and again whenever the drawing
// or layout differs from the last; null for either keeps the name that was last passed with any handle.
#pragma once

#include <tqui/api.h>

class CDwgExport;
class CWatermarkListDlg;

/// A list of watermarks, opaque to the host.
using WaterMarkHandle = CWatermarkListDlg*;

/// The user's watermarks, of which there may be none. With `show` the user first edits them in the watermark
/// manager, whose OK stores them when they changed; null when it is cancelled.
TQUI_FUNCTION WaterMarkHandle createWaterMarkSetting(bool show);

/// The watermarks of a ".wmk" file; of a damaged one, those before the damage. Null when there is none.
TQUI_FUNCTION WaterMarkHandle createWaterMarkSettingFromFile(const char* path);

/// Sends each watermark to a device as one entity, on a page of `width` by `height` units whose y points up.
/// A point of a watermark's lengths is one unit. The device needs beginEntity, endEntity, setColor, canFill,
/// moveTo, lineTo, drawPolygon and drawPolyPolygon; beginDraw and endDraw are left to the caller. Glyphs
/// smaller than a quarter of a unit come as what they cover of the squares of a grid of quarter units: as the
/// glyphs would, each a polygon of five points (those of one copy in one drawPolyPolygon), two triangles or a
/// closed line.
///
/// kOk, or kFailed for a null handle or device and when any watermark cannot be drawn, as a blank one cannot.
TQUI_FUNCTION int drawWaterMark(WaterMarkHandle handle, CDwgExport* device, unsigned width, unsigned height,
                                const char* drawingPath, const char* layoutName);

/// Blends the watermarks over the logical points (0, 0) to (width - 1, height - 1) of a context. y = 0 is the
/// bottom of the page, so give the context a mapping whose y points up. It is fastest on a screen or bitmap
/// in true colour with one pixel to the unit.
///
/// `transparency` is the percentage that is kept of the context's colours. Pixels of `keyColor`, normally the
/// background, take the watermark's colour in full. White watermarks do not show.
///
/// kOk, or kFailed with the context untouched: for a null handle or context, a page for which no bitmap can
/// be made, a watermark without a reference page, or one whose text is blank with new names filled in.
/// kFailed also when the system failed to copy some of the pixels of a context that it copies in blocks (a
/// screen or bitmap in true colour with one pixel to the unit); the others are blended all the same.
TQUI_FUNCTION int drawWaterMarkToDC(WaterMarkHandle handle, HDC dc, COLORREF keyColor, unsigned width,
                                    unsigned height, unsigned transparency, const char* drawingPath,
                                    const char* layoutName);

/// Null is ignored.
TQUI_FUNCTION void releaseWaterMarkSetting(WaterMarkHandle handle);
