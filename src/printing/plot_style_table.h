// Plot-style tables (".ctb"), which TqIO reads.
#pragma once

#include "printing/pen_table.h"

/// What becomes of a table that plots colour 7, the foreground colour, in colour 0.
enum class ForegroundPen { asInTable, keepsItsColor };

/// By the extension alone.
bool isPlotStyleTable(const CString& path);

/// The name of the pen set that a table is imported as.
CString penSetNameOfTable(const CString& path);

/// Takes the widths and colours of a table, and keeps the device widths. A true colour becomes the nearest
/// index, and a value that no pen can have becomes that of a plain pen. False, with `pens` untouched, when
/// TqIO cannot load the file.
bool readPlotStyleTable(const char* path, ForegroundPen foreground, PenTable& pens);
