#include "support/temp_folder.h"

#include <fx/file.h>

TempFolder::TempFolder() {
    static int serial = 0;
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    m_path = CString::Format("%stqui-%lu-%d", temp, GetCurrentProcessId(), ++serial);
    deleteFolder(m_path);
    if (!CreateDirectoryA(m_path, nullptr))
        throw CFileException("cannot create " + m_path);
}

TempFolder::~TempFolder() {
    deleteFolder(m_path);
}

CString TempFolder::write(const char* name, std::string_view bytes) const {
    writeFile(path(name), bytes);
    return path(name);
}

void writeFile(const char* path, std::string_view bytes) {
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite))
        throw CFileException("cannot create " + CString(path));
    file.Write(bytes.data(), bytes.size());
}

std::string fileContents(const char* path) {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone))
        throw CFileException("cannot open " + CString(path));
    std::string bytes(file.GetLength(), '\0');
    bytes.resize(file.Read(bytes.data(), bytes.size()));
    return bytes;
}

namespace {

void deleteWideFolder(const std::wstring& path) {
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(fx::extendedPath(path + L"\\*").c_str(), &found);
    for (bool more = search != INVALID_HANDLE_VALUE; more; more = FindNextFileW(search, &found)) {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..")
            continue;
        const std::wstring entry = path + L"\\" + name;
        const std::wstring extended = fx::extendedPath(entry);
        SetFileAttributesW(extended.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            DeleteFileW(extended.c_str());
        else if (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
            RemoveDirectoryW(extended.c_str());
        else
            deleteWideFolder(entry);
    }
    FindClose(search);
    RemoveDirectoryW(fx::extendedPath(path).c_str());
}

} // namespace

void deleteFolder(const CString& path) {
    deleteWideFolder(fx::toWide(path.View()));
}
