#include "support/file_calls.h"

#include <fx/file.h>

#include <algorithm>

namespace {

std::vector<FileCallRecorder::Call> g_calls;

void note(const char* function, const char* path) {
    g_calls.push_back({function, fx::toWide(path ? path : "")});
}

void note(const char* function, const wchar_t* path) {
    g_calls.push_back({function, path ? path : L""});
}

/// A function's name, as a template argument.
template <size_t size>
struct Name {
    constexpr Name(const char (&name)[size]) { std::copy_n(name, size, text); }
    char text[size];
};

/// Notes the path, the first argument, and calls the system's own function.
template <Name name, class Function>
struct NotingStandIn;

template <Name name, class Result, class Path, class... Rest>
struct NotingStandIn<name, Result(WINAPI*)(Path, Rest...)> {
    static Result WINAPI call(Path path, Rest... rest) {
        note(name.text, path);
        return original(path, rest...);
    }
    static inline Result(WINAPI* original)(Path, Rest...) = nullptr;
};

template <Name name, class Function>
void addStandIn(std::list<ImportStandIn>& standIns) {
    using StandIn = NotingStandIn<name, Function>;
    standIns.emplace_back("kernel32.dll", name.text, &StandIn::call, StandIn::original);
}

} // namespace

FileCallRecorder::FileCallRecorder() {
    g_calls.clear();
    addStandIn<"CreateFileA", decltype(&CreateFileA)>(m_standIns);
    addStandIn<"CreateFileW", decltype(&CreateFileW)>(m_standIns);
    addStandIn<"FindFirstFileA", decltype(&FindFirstFileA)>(m_standIns);
    addStandIn<"FindFirstFileW", decltype(&FindFirstFileW)>(m_standIns);
    addStandIn<"FindFirstFileExA", decltype(&FindFirstFileExA)>(m_standIns);
    addStandIn<"FindFirstFileExW", decltype(&FindFirstFileExW)>(m_standIns);
    addStandIn<"GetFileAttributesA", decltype(&GetFileAttributesA)>(m_standIns);
    addStandIn<"GetFileAttributesW", decltype(&GetFileAttributesW)>(m_standIns);
    addStandIn<"CreateDirectoryA", decltype(&CreateDirectoryA)>(m_standIns);
    addStandIn<"CreateDirectoryW", decltype(&CreateDirectoryW)>(m_standIns);
    addStandIn<"DeleteFileA", decltype(&DeleteFileA)>(m_standIns);
    addStandIn<"DeleteFileW", decltype(&DeleteFileW)>(m_standIns);
}

std::vector<FileCallRecorder::Call> FileCallRecorder::calls() const {
    return g_calls;
}

std::vector<CStringW> FileCallRecorder::paths() const {
    std::vector<CStringW> paths;
    for (const Call& call : g_calls)
        paths.push_back(call.path);
    return paths;
}
