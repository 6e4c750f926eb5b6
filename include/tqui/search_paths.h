// The folders in which TqIO looks for the fonts, external references and images that drawings refer to.
#pragma once

#include <tqui/api.h>

#include <fx/string.h>

namespace TqUI {

/// Access to the one list of the process: every instance works on the same folders. The list is stored in the
/// part of the registry that all Korvane applications share. No operation reports a failure.
class TQUI_API CSearchPaths {
public:
    CSearchPaths();
    CSearchPaths(const CSearchPaths&) = default;
    ~CSearchPaths();
    CSearchPaths& operator=(const CSearchPaths& other);

    /// The folders in order, to read or to edit. TqIO learns of an edit through setToDwgDirect.
    CStringArray& getPaths();

    /// Replaces the list by the stored one, of at most 1000 folders, and hands it to TqIO.
    void readFromRegistry();
    void writeToRegistry();

    /// Hands the list to TqIO, which keeps the folders that it has when the list is empty.
    void setToDwgDirect();
};

extern TQUI_API CSearchPaths g_searchPaths;

} // namespace TqUI
