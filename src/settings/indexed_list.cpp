#include "settings/indexed_list.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

/// A value as it reads, and for a text also as it is stored.
struct StoredValue {
    ListValue value;
    CString text;
    DWORD type = REG_NONE;
};

using StoredEntry = std::vector<StoredValue>;

CString expanded(const CString& text) {
    const DWORD size = ExpandEnvironmentStringsA(text, nullptr, 0);
    std::string buffer(size, '\0');
    if (size == 0 || ExpandEnvironmentStringsA(text, buffer.data(), size) == 0)
        return text;
    return buffer.c_str();
}

std::optional<StoredValue> readValue(const CRegKey& key, const CString& name, const ListField& field) {
    switch (field.kind) {
    case ListField::Kind::text: {
        const auto text = key.readString(name, field.maxLength);
        if (!text)
            return std::nullopt;
        const DWORD type = key.valueType(name).value_or(REG_SZ);
        const bool expands = field.expands && type == REG_EXPAND_SZ;
        return StoredValue{expands ? expanded(*text) : *text, *text, type};
    }
    case ListField::Kind::number:
        if (const auto number = key.readDword(name))
            return StoredValue{*number, "", REG_DWORD};
        return std::nullopt;
    case ListField::Kind::flag:
        if (const auto flag = key.readBool(name))
            return StoredValue{DWORD{*flag}, "", REG_DWORD};
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<StoredEntry> readEntry(const CRegKey& key, const ListLayout& layout, int index) {
    StoredEntry entry;
    for (const ListField& field : layout.fields) {
        auto value = readValue(key, field.nameAt(index), field);
        if (!value)
            return std::nullopt;
        entry.push_back(std::move(*value));
    }
    return entry;
}

/// Calls `take(index, entry)` for each entry that a read takes from `first` on, as if it had taken every
/// entry before.
template <class Take>
void forEachTaken(const CRegKey& key, const ListLayout& layout, int first, Take take) {
    for (int index = first; index < layout.maxEntries; ++index) {
        if (auto entry = readEntry(key, layout, index))
            take(index, std::move(*entry));
        else if (index >= layout.lastSparseIndex)
            break;
    }
}

/// Writes one value unless it reads so already. A text takes the stored form and type of a stored entry's
/// value that reads as it, so that it keeps them when its entry moves.
void writeValue(SharedKey& key, const ListField& field, int index, const ListValue& wanted,
                const std::vector<StoredValue>& storedTexts) {
    const CString name = field.nameAt(index);
    const auto current = readValue(key.current(), name, field);
    if (current && current->value == wanted)
        return;
    if (field.kind == ListField::Kind::flag) {
        key.putBool(name, std::get<DWORD>(wanted) != 0);
        return;
    }
    if (field.kind == ListField::Kind::number) {
        key.putDword(name, std::get<DWORD>(wanted));
        return;
    }
    const auto same = std::ranges::find(storedTexts, wanted, &StoredValue::value);
    if (same != storedTexts.end()) {
        key.putStoredString(name, same->text, same->type);
        return;
    }
    // A new text that replaces one to expand is a text to expand too, unless it is one expanded already.
    const bool keepsExpand = !field.expands && current && current->type == REG_EXPAND_SZ;
    key.putStoredString(name, std::get<CString>(wanted), keepsExpand ? REG_EXPAND_SZ : REG_SZ);
}

} // namespace

CString ListField::nameAt(int index) const {
    return prefix + std::to_string(index) + suffix;
}

std::vector<ListEntry> readIndexedList(const CRegKey& key, const ListLayout& layout) {
    std::vector<ListEntry> entries;
    forEachTaken(key, layout, 0, [&](int, StoredEntry entry) {
        ListEntry& values = entries.emplace_back();
        for (StoredValue& value : entry)
            values.push_back(std::move(value.value));
    });
    return entries;
}

bool writeIndexedList(SharedKey& key, const ListLayout& layout, std::span<const ListEntry> entries) {
    // By field, the texts of the entries that the read takes now.
    std::vector<std::vector<StoredValue>> storedTexts(layout.fields.size());
    forEachTaken(key.current(), layout, 0, [&](int, StoredEntry entry) {
        for (size_t field = 0; field < entry.size(); ++field)
            if (layout.fields[field].kind == ListField::Kind::text)
                storedTexts[field].push_back(std::move(entry[field]));
    });

    const int count = static_cast<int>(std::min<size_t>(entries.size(), INT_MAX));
    for (int index = 0; index < count; ++index)
        for (size_t field = 0; field < layout.fields.size(); ++field)
            writeValue(key, layout.fields[field], index, entries[index][field], storedTexts[field]);

    std::vector<int> behind;
    forEachTaken(key.current(), layout, count,
                 [&](int index, const StoredEntry&) { behind.push_back(index); });
    for (const int index : behind)
        for (const ListField& field : layout.fields)
            key.remove(field.nameAt(index));
    return key.succeeded();
}
