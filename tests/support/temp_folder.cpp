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

void deleteFolder(const CString& path) {
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA(path + "\\*", &found);
    for (bool more = search != INVALID_HANDLE_VALUE; more; more = FindNextFileA(search, &found)) {
        const CString name = found.cFileName;
        if (name == "." || name == "..")
            continue;
        const CString entry = path + "\\" + name;
        SetFileAttributesA(entry, FILE_ATTRIBUTE_NORMAL);
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            DeleteFileA(entry);
        else if (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
            RemoveDirectoryA(entry);
        else
            deleteFolder(entry);
    }
    FindClose(search);
    RemoveDirectoryA(path);
}
