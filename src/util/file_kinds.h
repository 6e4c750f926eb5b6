// Classifying and ordering files by their extension, without regard to case.
#pragma once

#include <fx/string.h>

/// In the order in which files are sorted.
enum FileKind : int {
    kDwgFile,
    kDxfFile,
    kDwtFile,
    kImageFile,
    kShxFile,
    kTtfFile,
    kTtcFile,
    kPc3File,
    kStbFile,
    kFmpFile,
    kOtherFile,
};

/// The extension is given with its dot.
FileKind getFileKindByExt(const CString& extension);

/// Negative, zero or positive: by kind, then by extension, then by name, then by folder.
int compareFilePaths(const CString& left, const CString& right);
