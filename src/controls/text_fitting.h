// Texts in other languages are often longer than the English ones that the templates were laid out for.
#pragma once

#include <windows.h>

/// Lets each text of the dialog that its control cuts off use the room that the dialog has for it: a label
/// without word wrap that has the height for more lines wraps, and a check box or radio button widens, up to
/// its neighbour on the right, the frame of its group or the dialog's edge. Everything else stays as the
/// template placed it.
void fitTexts(HWND dialog);
