#pragma once

#include "support/temp_folder.h"

#include <fx/exception.h>

/// TqUI.dll loaded from a copy of its file. The tests import the library itself, so only a copy starts
/// afresh and can be unloaded, which it is at the end of the scope.
class LibraryCopy : fx::NonCopyable {
public:
    LibraryCopy() : m_module(LoadLibraryA(path())) {
        if (!m_module)
            throw CException("cannot load the copy of TqUI.dll");
    }
    ~LibraryCopy() { FreeLibrary(m_module); }

    static bool isLoaded() { return GetModuleHandleA(kName) != nullptr; }

    /// The copy's export of that name, with the type of the library's own.
    template <class Function>
    Function* find(Function*, const char* name) const {
        const FARPROC address = GetProcAddress(m_module, name);
        if (!address)
            throw CException(name + CString(" is not exported"));
        return reinterpret_cast<Function*>(reinterpret_cast<void*>(address));
    }

private:
    static constexpr const char* kName = "TqUICopy.dll";

    /// The same for every load, as a host's is: the system keeps a module's cursors by its path.
    static const CString& path() {
        static const TempFolder folder;
        static const CString copy = [] {
            char original[MAX_PATH];
            GetModuleFileNameA(GetModuleHandleA("TqUI.dll"), original, MAX_PATH);
            return folder.write(kName, fileContents(original));
        }();
        return copy;
    }

    HMODULE m_module;
};

#define EXPORT_OF(copy, function) (copy).find(function, #function)
