#pragma once

#include <fx/registry.h>

/// Reads a binary value of exactly 8 bytes. False, with `value` untouched, for anything else.
inline bool readRegistryDouble(const CRegKey& key, const char* name, double* value) {
    const auto stored = key.readDouble(name);
    if (stored)
        *value = *stored;
    return stored.has_value();
}
