// Texts in other languages are often longer than the English ones that the templates were laid out for.
#pragma once

#include <fx/string.h>

#include <windows.h>

/// Lets each text of the dialog that its control cuts off use the room that the dialog has for it: a label
/// without word wrap that has the height for more lines wraps, and a check box or radio button widens, up to
/// its neighbour on the right, the frame of its group or the dialog's edge. A group box's caption that does
/// not start with a blank yet is shown again through `setGroupCaption`. Everything else stays as the template
/// placed it.
void fitTexts(HWND dialog);

/// Shows a caption on a group box, with a blank before it and two after it. A group box's frame leaves a gap
/// for its caption, and some themes (Wine's, for one) make that gap exactly as wide as the text's extent,
/// with no margin, and clip the caption to it, while the letters as drawn can reach a few pixels past the
/// extent: the end of the last letter is lost and the rest touches the line. The blanks keep every letter
/// clear.
void setGroupCaption(HWND group, const CString& caption);
