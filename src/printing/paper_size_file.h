// The text of the custom paper sizes file: one "name=width|height|unit" a line, and "//" before a comment.
#pragma once

#include "printing/custom_paper.h"

/// Lines that give no usable size are skipped.
CustomPaperList parsePaperSizes(const CStringArray& lines);

CString formatPaperSizes(const CustomPaperList& papers);

/// Whether a size of this name would be read back: not when the name leaves its line blank at the start, or
/// makes a comment of it.
bool isStorablePaperName(const char* name);
