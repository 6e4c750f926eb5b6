#pragma once

#include <fx/handle.h>

#include <iterator>
#include <string_view>
#include <type_traits>

/// The entries that match a path with wildcards, in the file system's order, folders and their "." and ".."
/// included. A search that cannot start has none. It can be walked once:
/// `for (const auto& entry : CDirectorySearch(folder + "*.lan"))`.
template <class Char>
class CBasicDirectorySearch {
    static constexpr bool kWide = std::is_same_v<Char, wchar_t>;

public:
    using Entry = std::conditional_t<kWide, WIN32_FIND_DATAW, WIN32_FIND_DATAA>;

    explicit CBasicDirectorySearch(const Char* pattern) {
        if (!pattern)
            return;
        HANDLE search;
        if constexpr (kWide)
            search = FindFirstFileW(pattern, &m_entry);
        else
            search = FindFirstFileA(pattern, &m_entry);
        if (search != INVALID_HANDLE_VALUE)
            m_search.Reset(search);
    }

    /// Null when there is no further entry.
    const Entry* current() const { return m_search ? &m_entry : nullptr; }

    void next() {
        BOOL found;
        if constexpr (kWide)
            found = FindNextFileW(m_search, &m_entry);
        else
            found = FindNextFileA(m_search, &m_entry);
        if (!found)
            m_search.Reset();
    }

    struct Iterator {
        CBasicDirectorySearch* search;
        const Entry& operator*() const { return *search->current(); }
        void operator++() { search->next(); }
        bool operator==(std::default_sentinel_t) const { return !search->current(); }
    };
    Iterator begin() { return {this}; }
    std::default_sentinel_t end() const { return {}; }

private:
    struct Closer {
        void operator()(HANDLE search) const { FindClose(search); }
    };

    fx::UniqueHandle<HANDLE, Closer> m_search;
    Entry m_entry{};
};

using CDirectorySearch = CBasicDirectorySearch<char>;
using CDirectorySearchW = CBasicDirectorySearch<wchar_t>;

template <class Entry>
bool isDirectoryEntry(const Entry& entry) {
    return (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

/// Whether the entry is "." or "..".
template <class Entry>
bool isDotsEntry(const Entry& entry) {
    const std::basic_string_view name(entry.cFileName);
    return name.size() <= 2 && name.find_first_not_of('.') == name.npos;
}
