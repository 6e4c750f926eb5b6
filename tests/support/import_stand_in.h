// A function of the test's own in the place of a system function.
#pragma once

#include <fx/handle.h>

/// While it lives, the stand-in is called in place of a system function by the test program and the library's
/// DLLs that are loaded: it takes the function's slots in their import tables.
class ImportStandIn : fx::NonCopyable {
public:
    /// `original` receives the system's own function, which the stand-in may call.
    template <class Function>
    ImportStandIn(const char* dll, const char* name, Function standIn, Function& original)
        : ImportStandIn(dll, name, reinterpret_cast<void*>(standIn)) {
        original = reinterpret_cast<Function>(m_original);
    }
    ~ImportStandIn();

private:
    ImportStandIn(const char* dll, const char* name, void* standIn);

    void* m_standIn;
    void* m_original;
};
