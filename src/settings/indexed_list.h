// The lists that are stored as values numbered by their index: the search folders ("Dir0", "Dir1", ...), the
// watermarks ("0-Name", "0-Text", ...) and the layer rules ("layer_0", "status_0", ...). One reader and one
// writer serve them all, so that they agree on where a list ends and on what a save leaves behind it.
#pragma once

#include "settings/shared_store.h"

#include <climits>
#include <span>
#include <variant>
#include <vector>

/// One value of each entry, named by its prefix, the entry's index in decimal and its suffix.
struct ListField {
    enum class Kind { text, number, flag };

    CString prefix;
    CString suffix;
    Kind kind = Kind::text;
    /// A longer text cannot be read.
    int maxLength = INT_MAX;
    /// Whether a REG_EXPAND_SZ text reads as what it expands to.
    bool expands = false;

    CString nameAt(int index) const;
};

struct ListLayout {
    std::span<const ListField> fields;
    /// Up to this index the read skips an entry that lacks a value; from the next on, such an entry ends the
    /// list. Below 0 the first one ends it.
    int lastSparseIndex = -1;
    /// The read takes no entry at this index or beyond.
    int maxEntries = INT_MAX;
};

/// A value as it reads: a text, or a number (a flag reads as 0 or 1, and any stored number but 0 as 1).
using ListValue = std::variant<CString, DWORD>;
/// The values of one entry, in the order of the layout's fields.
using ListEntry = std::vector<ListValue>;

/// The entries that a read takes, each one whose values all read, in index order.
std::vector<ListEntry> readIndexedList(const CRegKey& key, const ListLayout& layout);

/// Makes the stored list read as `entries` from index 0, by the rule of shared_store.h: a value that reads so
/// already stays as it is stored, and a text that moves to another index keeps its stored form and type.
/// Behind the end, the entries that the read would take are deleted, value by value, also where the list now
/// reaches over a gap or an unreadable value that ended it before; anything else the key holds stays.
/// Answers whether every write went in.
bool writeIndexedList(SharedKey& key, const ListLayout& layout, std::span<const ListEntry> entries);
