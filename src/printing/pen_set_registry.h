// The pen sets in the registry. A name that isValidPenSetName refuses is that of no set and is never stored.
// Other applications share them, so the stores follow the rule of settings/shared_store.h: each writes only
// the values that do not already read as what they are to hold, and a damaged value that reads so stays as it
// is. Only a set that is new is written whole.
#pragma once

#include "printing/pen_table.h"

#include <optional>

/// Whether the name can be that of exactly one key. Names come from files too.
bool isValidPenSetName(const CString& name);

CStringArray storedPenSetNames();
/// Keeps the device widths. A missing set gives false and plain pens, a damaged value that of a plain pen.
bool readStoredPenSet(const CString& name, PenSpan pens);
/// Answers whether every value went in.
bool storePenSet(const CString& name, const PenTable& pens);
void deleteStoredPenSet(const CString& name);

/// Empty when none is stored.
CString storedCurrentPenSetName();
/// An empty name removes the stored one.
bool storeCurrentPenSetName(const CString& name);

/// 0 when none is stored, and nothing when nothing at all is stored about pens.
std::optional<double> storedMinPenWidth();
void storeMinPenWidth(double inches);
