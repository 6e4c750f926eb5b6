#include "util/files.h"

#include "util/directory_search.h"

#include <fx/file.h>

#include <algorithm>
#include <optional>

namespace {

constexpr DWORD kTempFolderBufferSize = 512;

std::optional<WIN32_FIND_DATAA> findEntry(const char* pattern) {
    const CDirectorySearch search(pattern);
    return search.current() ? std::optional(*search.current()) : std::nullopt;
}

/// Unlike a search, this also knows the roots, which are entries of no folder.
bool hasDirectoryAttribute(const CString& path) {
    const DWORD attributes = GetFileAttributesW(fx::extendedPath(fx::toWide(path.View())).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && attributes & FILE_ATTRIBUTE_DIRECTORY;
}

CString beforeLastSeparator(const CString& path) {
    return path.Left(path.FindLastOf("\\/"));
}

} // namespace

bool isExistingFile(const char* path) {
    const auto entry = findEntry(path);
    return entry && !isDirectoryEntry(*entry);
}

bool isExistingDirectory(const char* path) {
    const CString folder = path;
    if (hasDirectoryAttribute(folder))
        return true;
    const auto entry = findEntry(folder.EndsWith('\\') ? folder.Left(folder.GetLength() - 1) : folder);
    return entry && isDirectoryEntry(*entry);
}

bool createDirectoryChain(const char* path) {
    // Going up to the first folder that exists stops at any kind of root, with no need to recognise one.
    CStringArray missing;
    for (CString folder = path; !folder.IsEmpty() && !hasDirectoryAttribute(folder);
         folder = beforeLastSeparator(folder))
        missing.push_back(folder);
    return std::all_of(missing.rbegin(), missing.rend(), [](const CString& folder) {
        return CreateDirectoryW(fx::extendedFolderPath(fx::toWide(folder.View())).c_str(), nullptr) ||
               hasDirectoryAttribute(folder);
    });
}

void getFileWriteTime(const char* path, FILETIME* time) {
    const auto entry = findEntry(path);
    if (!entry || !FileTimeToLocalFileTime(&entry->ftLastWriteTime, time))
        *time = {};
}

CTime getFileWriteCTime(const char* path) {
    const auto entry = findEntry(path);
    return entry ? CTime(entry->ftLastWriteTime) : CTime();
}

uint64_t getFileSize(const char* path) {
    const auto entry = findEntry(path);
    return entry ? uint64_t{entry->nFileSizeHigh} << 32 | entry->nFileSizeLow : 0;
}

UINT makeTempFileName(char* path) {
    char folder[kTempFolderBufferSize];
    const DWORD length = GetTempPathA(sizeof folder, folder);
    return length > 0 && length < sizeof folder ? GetTempFileNameA(folder, "dwg", 0, path) : 0;
}

bool deleteFile(const char* path) {
    return DeleteFileW(fx::extendedPath(fx::toWide(path)).c_str());
}
