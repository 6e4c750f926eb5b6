#include "util/whole_file.h"

#include <fx/file.h>
#include <fx/string.h>

namespace {

/// Positions in a CString are ints, and the 32-bit build could hold no more anyway.
constexpr uint64_t kMaxFileSize = INT_MAX;

CStringW folderOf(std::wstring_view path) {
    const CStringW folder(path.substr(0, path.find_last_of(L"\\/:") + 1));
    return folder.empty() || folder.ends_with(L':') ? folder + L'.' : folder;
}

bool isReadOnly(const wchar_t* path) {
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && attributes & FILE_ATTRIBUTE_READONLY;
}

bool writeToDisk(const wchar_t* path, std::span<const BYTE> contents) try {
    CFile file;
    if (!file.Open(path, CFile::modeWrite))
        return false;
    file.Write(contents.data(), contents.size());
    file.Flush();
    return true;
} catch (const CFileException&) {
    return false;
}

} // namespace

std::optional<std::vector<BYTE>> readWholeFile(const char* path) {
    return readWholeFile(fx::toWide(CString(path).View()).c_str());
}

std::optional<std::vector<BYTE>> readWholeFile(const wchar_t* path) try {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return std::nullopt;
    const uint64_t length = file.GetLength();
    if (length > kMaxFileSize)
        return std::nullopt;
    std::vector<BYTE> bytes(static_cast<size_t>(length));
    bytes.resize(file.Read(bytes.data(), bytes.size()));
    return bytes;
} catch (const CFileException&) {
    return std::nullopt;
} catch (const std::bad_alloc&) {
    return std::nullopt;
}

bool replaceFile(const char* path, std::span<const BYTE> contents) {
    return replaceFile(fx::toWide(CString(path).View()).c_str(), contents);
}

bool replaceFile(const wchar_t* path, std::span<const BYTE> contents) {
    wchar_t temporary[MAX_PATH];
    if (!path || !*path || isReadOnly(path) ||
        !GetTempFileNameW(folderOf(path).c_str(), L"~tq", 0, temporary))
        return false;
    if (writeToDisk(temporary, contents) &&
        MoveFileExW(temporary, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    DeleteFileW(temporary);
    return false;
}
