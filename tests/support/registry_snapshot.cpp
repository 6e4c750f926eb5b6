#include "support/registry_snapshot.h"

#include "support/test.h"

#include <fx/handle.h>
#include <fx/registry.h>

#include <stdexcept>

RegistrySnapshot snapshotOf(const CString& path) {
    HKEY key = nullptr;
    if (RegOpenKeyA(HKEY_CURRENT_USER, path, &key) != ERROR_SUCCESS)
        return {};
    const fx::ScopeExit close([key] { RegCloseKey(key); });

    RegistrySnapshot snapshot{{path, {}}};
    std::string bytes(1 << 16, '\0');
    for (DWORD index = 0;; ++index) {
        char name[MAX_PATH];
        DWORD nameSize = sizeof name, type = REG_NONE, size = static_cast<DWORD>(bytes.size());
        const LSTATUS status = RegEnumValueA(key, index, name, &nameSize, nullptr, &type,
                                             reinterpret_cast<BYTE*>(bytes.data()), &size);
        if (status == ERROR_NO_MORE_ITEMS)
            break;
        if (status != ERROR_SUCCESS)
            throw std::runtime_error("cannot list a registry key");
        snapshot[path][name] = {type, bytes.substr(0, size)};
    }
    for (const CString& subkey : CRegKey::open(path).subkeyNames())
        snapshot.merge(snapshotOf(path + '\\' + subkey));
    return snapshot;
}

void restore(const RegistrySnapshot& snapshot) {
    for (const auto& [path, values] : snapshot) {
        HKEY key = nullptr;
        REQUIRE(RegCreateKeyA(HKEY_CURRENT_USER, path, &key) == ERROR_SUCCESS);
        for (const auto& [name, value] : values)
            RegSetValueExA(key, name, 0, value.type, reinterpret_cast<const BYTE*>(value.bytes.data()),
                           static_cast<DWORD>(value.bytes.size()));
        RegCloseKey(key);
    }
}
