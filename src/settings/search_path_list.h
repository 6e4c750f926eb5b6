#pragma once

#include <fx/string.h>

/// The list behind every TqUI::CSearchPaths.
extern CStringArray g_searchPathList;
/// The list as this process last read or wrote it, empty before. Writing it unchanged leaves the registry
/// alone: other applications share the key, and a list that was never read is not ours to clear.
extern CStringArray g_savedSearchPaths;
