#include "support/file_calls.h"

#include <fx/file.h>

#include <iterator>

namespace {

std::vector<CStringW> g_paths;

// The system's own functions, which each stand-in calls after it has noted the path.
decltype(&CreateFileA) g_createFileA;
decltype(&CreateFileW) g_createFileW;
decltype(&FindFirstFileA) g_findFirstFileA;
decltype(&FindFirstFileW) g_findFirstFileW;
decltype(&FindFirstFileExA) g_findFirstFileExA;
decltype(&FindFirstFileExW) g_findFirstFileExW;

void note(const char* path) {
    g_paths.push_back(fx::toWide(path ? path : ""));
}

void note(const wchar_t* path) {
    g_paths.emplace_back(path ? path : L"");
}

HANDLE WINAPI createFileA(LPCSTR path, DWORD access, DWORD sharing, LPSECURITY_ATTRIBUTES security,
                          DWORD creation, DWORD flags, HANDLE model) {
    note(path);
    return g_createFileA(path, access, sharing, security, creation, flags, model);
}

HANDLE WINAPI createFileW(LPCWSTR path, DWORD access, DWORD sharing, LPSECURITY_ATTRIBUTES security,
                          DWORD creation, DWORD flags, HANDLE model) {
    note(path);
    return g_createFileW(path, access, sharing, security, creation, flags, model);
}

HANDLE WINAPI findFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA entry) {
    note(pattern);
    return g_findFirstFileA(pattern, entry);
}

HANDLE WINAPI findFirstFileW(LPCWSTR pattern, LPWIN32_FIND_DATAW entry) {
    note(pattern);
    return g_findFirstFileW(pattern, entry);
}

HANDLE WINAPI findFirstFileExA(LPCSTR pattern, FINDEX_INFO_LEVELS level, LPVOID entry,
                               FINDEX_SEARCH_OPS search, LPVOID filter, DWORD flags) {
    note(pattern);
    return g_findFirstFileExA(pattern, level, entry, search, filter, flags);
}

HANDLE WINAPI findFirstFileExW(LPCWSTR pattern, FINDEX_INFO_LEVELS level, LPVOID entry,
                               FINDEX_SEARCH_OPS search, LPVOID filter, DWORD flags) {
    note(pattern);
    return g_findFirstFileExW(pattern, level, entry, search, filter, flags);
}

struct StandIn {
    void* function;
    void* original;
};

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

template <class Function>
void* systemFunction(const char* name, Function& original) {
    void* const function = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), name));
    original = reinterpret_cast<Function>(function);
    return function;
}

std::vector<StandIn> standIns() {
    return {
        {reinterpret_cast<void*>(createFileA), systemFunction("CreateFileA", g_createFileA)},
        {reinterpret_cast<void*>(createFileW), systemFunction("CreateFileW", g_createFileW)},
        {reinterpret_cast<void*>(findFirstFileA), systemFunction("FindFirstFileA", g_findFirstFileA)},
        {reinterpret_cast<void*>(findFirstFileW), systemFunction("FindFirstFileW", g_findFirstFileW)},
        {reinterpret_cast<void*>(findFirstFileExA), systemFunction("FindFirstFileExA", g_findFirstFileExA)},
        {reinterpret_cast<void*>(findFirstFileExW), systemFunction("FindFirstFileExW", g_findFirstFileExW)},
    };
}

} // namespace

FileCallRecorder::FileCallRecorder() {
    g_paths.clear();
    for (const StandIn& standIn : standIns())
        rebind(standIn.original, standIn.function);
}

FileCallRecorder::~FileCallRecorder() {
    for (const StandIn& standIn : standIns())
        rebind(standIn.function, standIn.original);
}

std::vector<CStringW> FileCallRecorder::paths() const {
    return g_paths;
}
