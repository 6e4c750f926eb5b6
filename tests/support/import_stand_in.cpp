#include "support/import_stand_in.h"

#include <vector>

namespace {

/// Each slot of the module's import table, as the loader filled it.
template <class Visit>
void forEachImport(HMODULE module, Visit visit) {
    auto* const base = reinterpret_cast<BYTE*>(module);
    const auto* const headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(
        base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.Size == 0)
        return;
    for (auto* dll = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         dll->Name; ++dll)
        for (auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(base + dll->FirstThunk); slot->u1.Function;
             ++slot)
            visit(reinterpret_cast<void**>(&slot->u1.Function));
}

void write(void** slot, void* value) {
    DWORD protection;
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
    *slot = value;
    VirtualProtect(slot, sizeof *slot, protection, &protection);
}

/// The test program and the library's DLLs that are loaded.
std::vector<HMODULE> ourModules() {
    std::vector<HMODULE> modules{GetModuleHandleA(nullptr)};
    for (const char* name : {"TqFx.dll", "TqUI.dll"})
        if (const HMODULE module = GetModuleHandleA(name))
            modules.push_back(module);
    return modules;
}

/// Puts `to` in every slot of our modules that holds `from`.
void rebind(void* from, void* to) {
    for (const HMODULE module : ourModules())
        forEachImport(module, [&](void** slot) {
            if (*slot == from)
                write(slot, to);
        });
}

} // namespace

ImportStandIn::ImportStandIn(const char* dll, const char* name, void* standIn)
    : m_standIn(standIn), m_original(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(dll), name))) {
    rebind(m_original, m_standIn);
}

ImportStandIn::~ImportStandIn() {
    rebind(m_standIn, m_original);
}
