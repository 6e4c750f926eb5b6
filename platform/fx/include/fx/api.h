// What every header of the class library starts from.
#pragma once

#ifdef UNICODE
#error "TqFx holds 8-bit text in the ANSI code page: build without UNICODE."
#endif

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#ifdef FX_BUILDING
#define FX_API __declspec(dllexport)
#else
#define FX_API __declspec(dllimport)
#endif

extern "C" IMAGE_DOS_HEADER __ImageBase;

/// The module, program or DLL, that the calling code is linked into: the one that has its resources.
inline HINSTANCE AfxGetResourceHandle() {
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

namespace fx {

/// Base of the classes that are tied to their address or to a scope.
class NonCopyable {
public:
    NonCopyable(const NonCopyable&) = delete;
    NonCopyable& operator=(const NonCopyable&) = delete;

protected:
    NonCopyable() = default;
    ~NonCopyable() = default;
};

} // namespace fx
