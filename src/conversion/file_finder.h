#pragma once

#include <fx/string.h>
#include <tqui/linked_list.h>

#include <optional>

/// One folder of a search for files; after a recursive search, the root of a tree of them.
class CFileFinder {
public:
    /// Answers whether a full path is to be kept.
    using Filter = bool (*)(const wchar_t* path, void* user);

    void clear();
    /// Starts afresh on a folder, given with its trailing backslash. With null nothing is ever found.
    void setDirectory(const wchar_t* path);

    /// Adds the files and folders that match, pattern by pattern, and then searches the subfolders if asked
    /// to. It does not descend into links, which may lead anywhere or in a circle. The filter may be null.
    void find(const CLinkedList<CStringW>& patterns, bool recursive, Filter filter, void* user);

    const std::optional<CStringW>& directory() const { return m_directory; }
    /// Full paths, in the order found.
    const CLinkedList<CStringW>& files() const { return m_files; }
    const CLinkedList<CFileFinder>& children() const { return m_children; }

private:
    std::optional<CStringW> m_directory;
    CLinkedList<CStringW> m_files;
    CLinkedList<CFileFinder> m_children;
};
