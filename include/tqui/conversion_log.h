// The history of conversions: one file a log, named by the local date and time.
//
// The logs lie in a subfolder of getAppDataPath() that the host names, such as "KORVANE\Quillmark\Log". A
// subfolder that climbs out of the application-data folder is refused: it takes no logs and shows none. Its
// folders may be separated by "\" or "/", and a save creates those that are missing.
#pragma once

#include <tqui/api.h>

/// Stores the bytes as they are, never in place of an earlier log. False when the user has switched automatic
/// saving off, or when the whole log could not be written.
TQUI_FUNCTION bool saveLogFile(const char* subfolder, const void* bytes, int count);

/// Lets the user read the stored logs and switch automatic saving on or off.
TQUI_FUNCTION void showLog(const char* subfolder);
