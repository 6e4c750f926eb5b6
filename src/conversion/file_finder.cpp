/*
 * Gathers the files that match some patterns into a tree with one finder per folder. setDirectory
 * empties the tree and sets its root, then find fills it. Names are appended straight to the
 * directory, so its path must end in a backslash. A further find adds to the earlier results
 * unless clear or setDirectory comes between.
 */
#include "conversion/file_finder.h"

#include "util/directory_search.h"

namespace {

bool isRealSubfolder(const WIN32_FIND_DATAW& entry) {
    // A junction can point back to a folder above it, and following it could make the recursion
    // endless.
    return isDirectoryEntry(entry) && !isDotsEntry(entry) &&
           !(entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

} // namespace

void CFileFinder::clear() {
    m_directory.reset();
    m_files.removeAll();
    m_children.removeAll();
}

void CFileFinder::setDirectory(const wchar_t* path) {
    // Copied first: the path may belong to this tree.
    auto directory = path ? std::optional<CStringW>(path) : std::nullopt;
    clear();
    m_directory = std::move(directory);
}

void CFileFinder::find(const CLinkedList<CStringW>& patterns, bool recursive, Filter filter, void* user) {
    if (!m_directory)
        return;
    for (const CStringW& pattern : patterns) {
        // A file that matches two patterns is listed twice, as a.txt is for *.txt and a.*.
        for (const auto& entry : CDirectorySearchW((*m_directory + pattern).c_str())) {
            CStringW path = *m_directory + entry.cFileName;
            if (*entry.cFileName && (!filter || filter(path.c_str(), user)))
                m_files.addTailOrThrow() = std::move(path);
        }
    }
    if (!recursive)
        return;
    // Subfolders are searched for separately, because their names need not match the file
    // patterns.
    for (const auto& entry : CDirectorySearchW((*m_directory + L"*.*").c_str())) {
        if (!isRealSubfolder(entry))
            continue;
        CFileFinder& child = m_children.addTailOrThrow();
        child.m_directory = *m_directory + entry.cFileName + L'\\';
        child.find(patterns, true, filter, user);
    }
}
