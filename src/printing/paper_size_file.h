// The text of the custom paper sizes file: one "name=width|height|unit" a line, and "//" before a comment.
#pragma once

#include "printing/custom_paper.h"

/// Lines that give no usable size are skipped.
CustomPaperList parsePaperSizes(const CStringArray& lines);

CString formatPaperSizes(const CustomPaperList& papers);

/// The lines of the file with the user's change from `read` to `edited` applied: the lines that hold the
/// sizes as they were read take the edited sizes in order, a line whose size stays keeps its text, the edited
/// sizes that are left follow at the end, and every other line (a size that someone else added, a comment)
/// stays.
CStringArray mergePaperSizes(const CStringArray& lines, const CustomPaperList& read,
                             const CustomPaperList& edited);

/// Whether a size of this name would be read back: not when the name leaves its line blank at the start, or
/// makes a comment of it.
bool isStorablePaperName(const char* name);
