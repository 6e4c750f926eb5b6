#pragma once

#include <fx/string.h>

/// Lets the user pick a folder in the shell's browser, which starts at `path`. A path that is no existing
/// folder is emptied first. True, with the choice in `path`, when a folder of the file system was chosen.
bool browseForFolder(HWND owner, const char* title, CString& path);
