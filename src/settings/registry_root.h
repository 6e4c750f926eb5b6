#pragma once

#include <fx/string.h>

/// The key below HKEY_CURRENT_USER that holds the application's own settings. It ends with a backslash, so
/// an area's name is appended as it is.
extern CString g_registryRoot;
