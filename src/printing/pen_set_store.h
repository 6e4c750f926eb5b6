// The state behind every TqUI::PrintPenSet.
#pragma once

#include "printing/pen_table.h"
#include "settings/shared_store.h"

extern PenTable g_penWidths;
/// In inches.
extern double g_minPenWidth;
extern bool g_usePenWidth;
extern CString g_currentPenSetName;

/// The current name, minimum width and pens.
struct SavedPenSet {
    CString name;
    double minWidth = 0;
    PenTable pens = plainPens();

    /// The device widths are not stored, and do not count.
    friend bool operator==(const SavedPenSet& left, const SavedPenSet& right);
};
/// The pen set as it was last read from the registry or stored there. A save that finds it so writes nothing:
/// other applications share the store.
extern SharedState<SavedPenSet> g_savedPenSet;

/// Reads the set that is stored as current into `pens`, keeping their device widths, or "Default" when none
/// is or it is gone; and the stored minimum width, when anything about pens is stored. What it read is what
/// the next save compares with.
void readCurrentPenSet(CString& name, double& minWidth, PenSpan pens);

extern CPrintDialog g_printSetupDialog;
/// Whether the dialog has been filled from the default printer.
extern bool g_printSetupDialogReady;

/// The name of a set that has been given none.
inline constexpr const char* kDefaultPenSetName = "Default";
/// Never translated.
inline constexpr const char* kPenFileError = "Pen sets file format error!";

/// What PrintPenSet::ReadAllPenColorSetsName lists.
CStringArray allPenSetNames();
