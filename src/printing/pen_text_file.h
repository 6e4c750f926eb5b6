#pragma once

#include "printing/pen_table.h"

/// Reads the "key=value" pens that PrintPenSet::loadByParam describes. A device width becomes the whole part
/// of the width. False, with both results untouched, when the file cannot be read or breaks a rule.
bool parsePenSetTextFile(const char* path, PenTable& pens, double& minWidth);
