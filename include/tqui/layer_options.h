// Layer rules: which layers are switched on or off before a conversion, chosen by patterns of their names.
// All of the maker's applications share one stored set of rules.
//
// A pattern is compared with the start of a name, ASCII letters without regard to case. "?" stands for any
// character and "*" for the rest. A name shorter than the pattern never matches, except that "*" alone
// matches every name. A double-byte character counts as one, and has no case. The first rule that matches a
// layer decides.
#pragma once

#include <fx/string.h>
#include <tqui/api.h>

class CDrawing;
struct LayerOptions;

/// The stored rules, to be released with deleteLayerOptions; null when there are none.
TQUI_FUNCTION LayerOptions* readLayerOptionsFromRegistry();

/// Lets the user edit the stored rules, and stores them on OK when they changed, with the catch-all rules "*"
/// moved behind the others; rules that did not change keep their stored order. With `detach` the confirmed
/// rules are also returned, to be released with deleteLayerOptions; in every other case the result is null.
TQUI_FUNCTION LayerOptions* showLayerOptionsDlg(bool detach);

/// Accepts null.
TQUI_FUNCTION void deleteLayerOptions(LayerOptions* options);

/// Copies out the rule at a zero-based index. False, with nothing written, when there is no such rule.
TQUI_FUNCTION bool getLayerOptions(const LayerOptions* options, unsigned index, CString* pattern, bool* on);

/// Whether the rules are meant for every conversion; false for null.
TQUI_FUNCTION bool useLayerOptions(const LayerOptions* options);

/// Switches the drawing's layers; one that no rule matches stays as it is. Does nothing when either is null.
TQUI_FUNCTION void runLayerOptions(const LayerOptions* options, CDrawing* drawing);
