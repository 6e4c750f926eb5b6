// The dialogs that show or edit the properties of a drawing, and what acts on a drawing without one.
//
// A drawing stays the host's. Given a null drawing, an export shows nothing, and one that returns a code
// returns TqUI::kCancelled.
#pragma once

#include <tqui/api.h>

#include <fx/string.h>

#include <cstddef>
#include <cstdint>

class CDrawing;

// Layers and linetypes.

/// The layer and linetype manager, opened on the one page or the other. OK writes the pages that the user has
/// seen into the drawing. Linetypes that the user loads are in the drawing at once, and stay there on Cancel.
TQUI_FUNCTION int showLayerManager(CDrawing* drawing);
TQUI_FUNCTION int showLTypeManager(CDrawing* drawing);

/// The state that one layer is to get.
struct LayerStateItem {
    const char* name;
    /// The host's own; the library does not read it.
    int32_t userValue;
    bool on;
};

static_assert(offsetof(LayerStateItem, on) == sizeof(void*) + 4 &&
              sizeof(LayerStateItem) == sizeof(void*) + 8);

namespace TqUI {

/// What setLayerState does with a layer that no item names. Any other value leaves such a layer alone.
enum OtherLayers : int {
    kOtherLayersOff = 0,
    kOtherLayersOn = 1,
    /// The layer goes back to TqIO with an empty name.
    kOtherLayersUnnamed = 2,
};

} // namespace TqUI

/// Gives each layer the state of the first item that names it, without regard to case. `mode` is a
/// TqUI::OtherLayers. False only for a null drawing.
TQUI_FUNCTION bool setLayerState(CDrawing* drawing, const LayerStateItem* const* items, int count, int mode);

// Information about drawings.

/// Lists the drawing's title, author, versions and the like.
TQUI_FUNCTION void showSummaryInfo(CDrawing* drawing);

/// Asks what to look for; the search itself is the host's. On OK at least one of the first three texts is not
/// empty, and `searchPlace` always is. A null pointer receives nothing.
TQUI_FUNCTION int searchDialog(CString* fileName, CString* content, CString* summary, CString* searchPlace);

/// Whether TqIO has missed any file, such as a font, while it opened drawings.
TQUI_FUNCTION bool hasNeededResource();
/// Lists those files.
TQUI_FUNCTION void showNeededResource();

// Fonts.

/// Hands the user's replacement fonts to the drawing. Returns TqUI::kFontsReplaced, TqUI::kUnavailable when
/// the user has switched replacement off, or TqUI::kFailed when the drawing throws.
TQUI_FUNCTION int replaceFont(CDrawing* drawing);

// These four show nothing and return TqUI::kCancelled.

TQUI_FUNCTION int showFontManager();
TQUI_FUNCTION int showPictureOpenDialog();
TQUI_FUNCTION int showDrawingDetailDialog();
TQUI_FUNCTION int inputPasswordDialog();
