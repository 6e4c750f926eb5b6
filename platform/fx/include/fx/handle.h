// Owners of Win32 handles, and scopes that undo something.
#pragma once

#include <fx/api.h>

#include <utility>

namespace fx {

/// Owns a handle that `Closer` disposes of. Converts to the bare handle, so it can be passed to any API.
template <class Handle, class Closer>
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(Handle adopted) : m_handle(adopted) {}
    UniqueHandle(UniqueHandle&& other) noexcept : m_handle(other.Detach()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        Reset(other.Detach());
        return *this;
    }
    ~UniqueHandle() { Reset(); }

    operator Handle() const { return m_handle; }
    Handle GetSafeHandle() const { return m_handle; }

    /// Hands the handle over to the caller.
    [[nodiscard]] Handle Detach() { return std::exchange(m_handle, nullptr); }

    void Reset(Handle adopted = nullptr) {
        if (const Handle old = std::exchange(m_handle, adopted))
            Closer{}(old);
    }

private:
    Handle m_handle = nullptr;
};

/// Runs an action at the end of the scope, however the scope is left.
template <class Action>
class [[nodiscard]] ScopeExit : NonCopyable {
public:
    explicit ScopeExit(Action action) : m_action(std::move(action)) {}
    ~ScopeExit() { m_action(); }

private:
    Action m_action;
};

/// Gives a variable another value until the end of the scope.
template <class T, class Value>
auto scopedValue(T& variable, Value&& value) {
    return ScopeExit(
        [&variable, old = std::exchange(variable, std::forward<Value>(value))] { variable = old; });
}

} // namespace fx
