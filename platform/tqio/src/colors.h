#pragma once

#include <tqio/dwg_export.h>

namespace tqio {

/// The colour of a drawing colour index.
COLORREF colorOfIndex(uint8_t index);

/// 0 for black to 255 for white.
BYTE greyLevel(COLORREF color);

/// The colour as an ExportColorMode shows it.
COLORREF applyColorMode(COLORREF color, int mode);

} // namespace tqio
