// The library as a whole.
#pragma once

#include <tqui/api.h>

/// The common application-data folder, without a trailing backslash. The text belongs to the library and
/// stays valid while it is loaded.
TQUI_FUNCTION const char* getAppDataPath();

/// Shows the about box. Returns TqUI::kOk or TqUI::kCancelled.
TQUI_FUNCTION int showAbout();
