// The values below a key of HKEY_CURRENT_USER, byte for byte.
#pragma once

#include <fx/string.h>

#include <map>
#include <string>
#include <type_traits>

struct RegistryValue {
    DWORD type;
    std::string bytes;

    bool operator==(const RegistryValue&) const = default;
};

/// A string with its NUL.
inline RegistryValue textValue(const std::string& text, DWORD type = REG_SZ) {
    return {type, text + '\0'};
}

/// A DWORD, or the bytes of any other number as a binary value.
template <class T>
RegistryValue numberValue(T value) {
    return {std::is_same_v<T, DWORD> ? REG_DWORD : REG_BINARY,
            std::string(reinterpret_cast<const char*>(&value), sizeof value)};
}

/// The values by key and by name; nothing when the key is missing.
using RegistrySnapshot = std::map<CString, std::map<CString, RegistryValue>>;

RegistrySnapshot snapshotOf(const CString& path);
/// Creates the keys and sets the values; what else the keys hold stays.
void restore(const RegistrySnapshot& snapshot);
