#pragma once

#include <fx/string.h>

/// What a designer would object to among the visible controls of a dialog: one that reaches outside it, two
/// that overlap, one that cuts a group box's frame, and a label or button whose text does not fit.
CStringArray layoutFaults(HWND dialog);

/// The headings of the list views in a dialog, or in any of its child windows, that their columns cut.
CStringArray cutHeadings(HWND dialog);
