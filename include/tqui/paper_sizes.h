// The named paper sizes: first those that the user defined, then 32 built-in ones. An index counts from 0.
//
// The user's sizes are read when the library is loaded, from "KORVANE\Common\expagesizes.ini" below the
// folder that getAppDataPath names.
#pragma once

#include <tqui/api.h>

namespace TqUI {

/// The unit of a paper's width and height. Every value but 0 means millimetres.
enum PaperUnit : int { kPaperInch = 0, kPaperMillimetre = 1 };

} // namespace TqUI

TQUI_FUNCTION int getResetPageCount();

/// Null for an index outside the list. The text belongs to the library; that of a custom size stays valid
/// until the user next confirms the custom sizes.
TQUI_FUNCTION const char* getResetPageName(int index);

/// In the paper's unit; 0 for an index outside the list.
TQUI_FUNCTION double getResetPageWidth(int index);
TQUI_FUNCTION double getResetPageHeight(int index);

/// A TqUI::PaperUnit; 0 for an index outside the list.
TQUI_FUNCTION int getResetPageUnit(int index);

/// Lets the user edit the custom sizes. True when they were confirmed: they are then in the list and in the
/// file, or the user has been told that the file could not be written. Confirming writes nothing when nothing
/// changed; a change is applied to the file as it is then, so that sizes another application added stay.
TQUI_FUNCTION bool showResetPageDlg();
