#include "util/whole_file.h"

#include <fx/file.h>
#include <fx/string.h>

#include <string>

namespace {

/// Positions in a CString are ints, and the 32-bit build could hold no more anyway.
constexpr uint64_t kMaxFileSize = INT_MAX;
/// Names tried for a temporary file before the folder counts as one that takes none.
constexpr int kTemporaryNameTries = 100;

/// Creates a new, empty file beside `path`, under a name that no other file had, and returns that name.
std::optional<CStringW> createFileBeside(std::wstring_view path, CFile& file) {
    const CStringW folder(path.substr(0, path.find_last_of(L"\\/:") + 1));
    // Names from the clock and the process seldom meet; one that another writer holds is passed over.
    DWORD number = GetTickCount() ^ (GetCurrentProcessId() << 16);
    for (int tries = 0; tries < kTemporaryNameTries; ++tries, ++number) {
        const CStringW name = fx::extendedPath(folder + L"~tq" + std::to_wstring(number) + L".tmp");
        if (file.Open(name.c_str(), CFile::modeWrite | CFile::modeCreateNew))
            return name;
        if (const DWORD error = GetLastError(); error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            return std::nullopt;
    }
    return std::nullopt;
}

bool isReadOnly(const wchar_t* path) {
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && attributes & FILE_ATTRIBUTE_READONLY;
}

bool writeToDisk(CFile& file, std::span<const BYTE> contents) try {
    file.Write(contents.data(), contents.size());
    file.Flush();
    file.Close();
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
    file.ReadExactly(bytes.data(), bytes.size());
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
    if (!path || !*path)
        return false;
    const CStringW target = fx::extendedPath(path);
    CFile file;
    const auto temporary = isReadOnly(target.c_str()) ? std::nullopt : createFileBeside(path, file);
    if (!temporary)
        return false;
    if (writeToDisk(file, contents) &&
        MoveFileExW(temporary->c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    file.Close();
    DeleteFileW(temporary->c_str());
    return false;
}
