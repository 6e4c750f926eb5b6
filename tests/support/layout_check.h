#pragma once

#include <fx/string.h>

/// What a designer would object to among the visible controls of a dialog: one that reaches outside it, two
/// that overlap, one that cuts a group box's frame, a label or button whose text does not fit, and a group
/// box that loses pixels of its caption as it draws itself.
CStringArray layoutFaults(HWND dialog);

/// The headings of the list views in a dialog, or in any of its child windows, that their columns cut, or
/// that their headers draw without every pixel of their letters.
CStringArray cutHeadings(HWND dialog);
