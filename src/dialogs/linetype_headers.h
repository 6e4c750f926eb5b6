// The table of contents of a ".lin" file. Reading the patterns is left to the drawing that loads them.
#pragma once

#include <fx/string.h>

struct LinetypeHeader {
    CString name;
    CString description;
};

/// The linetypes that the lines define, in their order. A definition is a line "*name,description" whose
/// next line, comments and blank lines aside, begins with 'A' or 'a'. The description ends at a comma.
std::vector<LinetypeHeader> parseLinetypeHeaders(const CStringArray& lines);
