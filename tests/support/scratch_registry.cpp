#include "support/scratch_registry.h"

#include <fx/string.h>

#include <stdexcept>

namespace {

CString scratchPath() {
    return CString::Format("Software\\TqUITests\\%lu", GetCurrentProcessId());
}

/// Windows itself keeps the default printer and the visual style below the user's key.
constexpr const char* kSystemKeys[] = {
    "Software\\Microsoft\\Windows NT\\CurrentVersion",
    "Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager",
};

void copyKey(const char* path, HKEY toRoot) {
    HKEY copy = nullptr;
    if (RegCreateKeyA(toRoot, path, &copy) == ERROR_SUCCESS) {
        RegCopyTreeA(HKEY_CURRENT_USER, path, copy);
        RegCloseKey(copy);
    }
}

} // namespace

ScratchRegistry::ScratchRegistry() {
    RegDeleteTreeA(HKEY_CURRENT_USER, scratchPath()); // What a crashed run with the same process id left.
    HKEY key = nullptr;
    if (RegCreateKeyA(HKEY_CURRENT_USER, scratchPath(), &key) != ERROR_SUCCESS)
        throw std::runtime_error("cannot create the scratch registry");
    for (const char* path : kSystemKeys)
        copyKey(path, key);
    const LSTATUS status = RegOverridePredefKey(HKEY_CURRENT_USER, key);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS)
        throw std::runtime_error("cannot redirect HKEY_CURRENT_USER");
}

ScratchRegistry::~ScratchRegistry() {
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegDeleteTreeA(HKEY_CURRENT_USER, scratchPath());
}
