#pragma once

#include "settings/shared_store.h"

#include <fx/string.h>

/// The list behind every TqUI::CSearchPaths.
extern CStringArray g_searchPathList;
/// The list as this process last read or wrote it.
extern SharedState<CStringArray> g_savedSearchPaths;
/// Whether TqIO was last handed folders of this list, which it keeps until it is handed others.
extern bool g_tqioHasOurFolders;
