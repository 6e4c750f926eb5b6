// Taking paths apart. None of this touches the disk or limits a path's length, and "/" separates like "\".
// The examples are for "C:\a\b.shx".
#pragma once

#include <fx/string.h>

/// "C:"
CString getFileDrive(const CString& path);
/// "\a\", with both backslashes.
CString getFileDir(const CString& path);
/// "C:\a\", with the last backslash.
CString getFileDriveDir(const CString& path);
/// "b.shx"
CString getFileNameWithExt(const CString& path);
/// "b"
CString getFileBaseName(const CString& path);
/// ".shx": the name from its last dot on, or nothing.
CString getFileExt(const CString& path);

/// The path with another extension, which is given with its dot.
CString changeFileExt(const CString& path, const CString& extension);
/// "C:\a\b-x.shx" for the suffix "x".
void appendFileNameSuffix(CString& path, const CString& suffix);
/// Appends a backslash unless the folder ends with one.
CString withTrailingBackslash(const CString& folder);
