#pragma once

#include <fx/string.h>

#include <string>

/// A new, empty folder that is deleted with everything in it at the end of the scope.
class TempFolder : fx::NonCopyable {
public:
    TempFolder();
    ~TempFolder();

    /// The folder itself, without a trailing backslash.
    const CString& path() const { return m_path; }
    CString path(const char* name) const { return m_path + "\\" + name; }

    /// Creates a file in the folder and returns its path.
    CString write(const char* name, std::string_view bytes) const;

private:
    CString m_path;
};

/// Creates or replaces a file; throws when it cannot be written.
void writeFile(const char* path, std::string_view bytes);

/// The bytes of a file; throws when it cannot be read.
std::string fileContents(const char* path);

/// Deletes a folder with everything in it, read-only files and paths of any length included.
void deleteFolder(const CString& path);
