#pragma once

#include <fx/file.h>
#include <fx/handle.h>
#include <fx/string.h>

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

    /// A pattern of any length will do: the search is a wide one, which alone takes a long path.
    explicit CBasicDirectorySearch(const Char* pattern) {
        if (!pattern)
            return;
        std::wstring widePattern;
        if constexpr (kWide)
            widePattern = pattern;
        else
            widePattern = fx::toWide(pattern);
        const HANDLE search = FindFirstFileW(fx::extendedPath(widePattern).c_str(), &m_found);
        if (search != INVALID_HANDLE_VALUE) {
            m_search.Reset(search);
            take();
        }
    }

    /// Null when there is no further entry.
    const Entry* current() const {
        if (!m_search)
            return nullptr;
        if constexpr (kWide)
            return &m_found;
        else
            return &m_entry;
    }

    void next() {
        if (FindNextFileW(m_search, &m_found))
            take();
        else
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

    /// The names in the code page, as the 8-bit search of the system gives them.
    void take() {
        if constexpr (!kWide) {
            m_entry.dwFileAttributes = m_found.dwFileAttributes;
            m_entry.ftCreationTime = m_found.ftCreationTime;
            m_entry.ftLastAccessTime = m_found.ftLastAccessTime;
            m_entry.ftLastWriteTime = m_found.ftLastWriteTime;
            m_entry.nFileSizeHigh = m_found.nFileSizeHigh;
            m_entry.nFileSizeLow = m_found.nFileSizeLow;
            fx::copyText(m_entry.cFileName, sizeof m_entry.cFileName, fx::toAnsi(m_found.cFileName));
            fx::copyText(m_entry.cAlternateFileName, sizeof m_entry.cAlternateFileName,
                         fx::toAnsi(m_found.cAlternateFileName));
        }
    }

    fx::UniqueHandle<HANDLE, Closer> m_search;
    WIN32_FIND_DATAW m_found{};
    /// The 8-bit search's entry.
    WIN32_FIND_DATAA m_entry{};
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
