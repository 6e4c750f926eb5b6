// Where the conversion logs are kept, and what they are called.
#pragma once

#include <fx/string.h>

#include <map>
#include <optional>
#include <span>

/// The folder of a subfolder's logs; nothing when the subfolder climbs out of the application-data folder.
std::optional<CString> logFolderOf(const CString& subfolder);

/// Writes a new file into an existing folder, named by the first second from `time` on that has no log yet.
/// A failure leaves no file.
bool writeLog(const CString& folder, SYSTEMTIME time, std::span<const BYTE> contents);

/// "2009-3-7 9:5:30" for the base name "2009_3_7_9_5_30"; nothing for a name that is not six such numbers.
std::optional<CString> logTitleToDisplay(const CString& baseName);

/// The file name, such as "2009_3_7_9_5_30.log", of each display name, such as "2009-3-7 9:5:30".
using LogList = std::map<CString, CString>;
/// The logs of a folder, each display name once, in the order of their bytes.
LogList listLogs(const CString& folder);

/// Shows the folder in the shell. False, with nothing opened or run, when the path is not that of a folder.
bool openLogFolder(const CString& folder, HWND owner);

/// Whether saveLogFile stores anything; on unless the user has switched it off.
bool isAutoSaveLogOn();
void setAutoSaveLog(bool on);
