// The dialogs that set how a drawing is looked at and how its points and lengths are shown.
//
// Each answers kOk or kCancelled, and changes something only with kOk. With a null argument it shows nothing
// and answers kCancelled.
#pragma once

#include <tqui/api.h>

class CDrawing;

/// Sets the direction from which the drawing is seen.
TQUI_FUNCTION int showSetViewportDialog(CDrawing* drawing);

/// Asks for an angle to turn the view by, starting from 0. The host gets it as typed, in no particular range,
/// and turns the view itself.
TQUI_FUNCTION int showSetRotateViewDialog(double* degrees);

/// Edits how points are drawn.
///
/// The mode is a shape (0 a dot, 1 nothing, 2 a plus, 3 a cross, 4 a stroke upward), plus 32 for a circle and
/// 64 for a square round it. Any other mode comes back unchanged unless the user picks one. A size above 0 is
/// in drawing units; any other is a percentage of the screen, negated.
TQUI_FUNCTION int showSetPointDialog(int* mode, double* size);

/// Sets the drawing's linear units and their precision.
TQUI_FUNCTION int showSetUnitDialog(CDrawing* drawing);
