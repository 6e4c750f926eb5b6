// Movable global memory: packed bitmaps and printer settings live in it.
#pragma once

#include <fx/handle.h>

namespace fx {
struct FreeGlobal {
    void operator()(HGLOBAL block) const { GlobalFree(block); }
};
} // namespace fx

/// Owns a block of global memory.
class CGlobalMemory : public fx::UniqueHandle<HGLOBAL, fx::FreeGlobal> {
public:
    using UniqueHandle::UniqueHandle;

    /// A movable, zero-filled block; null when there is not enough memory.
    static CGlobalMemory Allocate(size_t bytes) { return CGlobalMemory(GlobalAlloc(GHND, bytes)); }
};

/// Keeps a block locked for a scope. Tests false for a null block and one that cannot be locked.
template <class T>
class CGlobalLock : fx::NonCopyable {
public:
    explicit CGlobalLock(HGLOBAL block)
        : m_block(block), m_data(block ? static_cast<T*>(GlobalLock(block)) : nullptr) {}
    ~CGlobalLock() {
        if (m_data)
            GlobalUnlock(m_block);
    }

    explicit operator bool() const { return m_data != nullptr; }
    T* Get() const { return m_data; }
    T* operator->() const { return m_data; }
    T& operator*() const { return *m_data; }

    /// The block's size in bytes.
    size_t GetSize() const { return m_data ? GlobalSize(m_block) : 0; }

private:
    HGLOBAL m_block;
    T* m_data;
};
