#pragma once

#include <fx/handle.h>

/// A lock between the threads of a process. The thread that holds it may take it again.
class CCriticalSection : fx::NonCopyable {
public:
    CCriticalSection() { InitializeCriticalSection(&m_section); }
    ~CCriticalSection() { DeleteCriticalSection(&m_section); }

    /// Waits for the lock and holds it until the end of the scope.
    [[nodiscard]] auto Lock() {
        EnterCriticalSection(&m_section);
        return fx::ScopeExit([this] { LeaveCriticalSection(&m_section); });
    }

private:
    CRITICAL_SECTION m_section;
};
