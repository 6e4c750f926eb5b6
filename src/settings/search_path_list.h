#pragma once

#include <fx/string.h>

/// The list behind every TqUI::CSearchPaths.
extern CStringArray g_searchPathList;
