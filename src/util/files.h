// Asking about files and folders, creating and deleting them. A path that is asked about may have wildcards,
// and then stands for the first entry that it matches. A path of any length will do.
#pragma once

#include <fx/string.h>
#include <fx/time.h>

/// False for a folder.
bool isExistingFile(const char* path);
/// True with or without a trailing backslash, and also for the root of a drive or a share.
bool isExistingDirectory(const char* path);

/// Creates every missing folder along the path, which "\" and "/" separate. When that fails, those created so
/// far stay.
bool createDirectoryChain(const char* path);
bool deleteFile(const char* path);

/// The time of the last write, as local time; all zero when the file is not found.
void getFileWriteTime(const char* path, FILETIME* time);
/// The moment of the last write; a default CTime when the file is not found.
CTime getFileWriteCTime(const char* path);
/// In bytes; 0 when the file is not found.
uint64_t getFileSize(const char* path);

/// Creates an empty file in the temporary folder and writes its path into a buffer of at least MAX_PATH
/// bytes. Returns 0 on failure.
UINT makeTempFileName(char* path);
