// Pen-set files (".qps"), as <tqui/pen_sets.h> describes them. The readers start at the beginning of the
// file and take a read error for its end; the writers throw CFileException.
#pragma once

#include "printing/pen_table.h"

void writePenSetFileHeader(CFile& file);
void writePenSet(CFile& file, const CString& name, const PenTable& pens);

/// Also lists a last set that is cut short.
CStringArray readPenSetNames(CFile& file);

/// Reads the first set of that name, whatever its case, and keeps the device widths. False, with `pens`
/// untouched, when it is missing or damaged.
bool readPenSet(CFile& file, const CString& name, PenTable& pens);
