// Finding SHX files, and telling the text fonts among them from big fonts and shape files.
#pragma once

#include <fx/string.h>

/// What listShxFiles appends.
enum ShxListKind : int {
    /// The full path of every file. A negative kind means the same.
    kShxPaths = 0,
    /// The title, without folder and extension, of each text font that is not yet in the list in any case.
    kShxTextFontTitles = 1,
    /// Likewise for each file that is not a text font.
    kShxOtherTitles = 2,
};

/// Appends the folder's SHX files that have the archive attribute. An unknown kind appends nothing.
void listShxFiles(const char* directory, CStringArray& names, int kind);
/// What listShxFiles finds in several folders, in their order.
CStringArray listShxFilesIn(const CStringArray& folders, ShxListKind kind);

/// False also for a file that cannot be read or ends early.
bool isShxTextFont(const char* path);
