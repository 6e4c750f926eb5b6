#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

/// A contiguous array of plain records that grows in steps and never shrinks. It owns its storage, not what
/// pointer elements point to.
template <class T>
class CGrowArray {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    CGrowArray() = default;
    CGrowArray(CGrowArray&& other) noexcept { *this = std::move(other); }
    CGrowArray& operator=(CGrowArray&& other) noexcept {
        m_size = other.m_size;
        m_capacity = other.m_capacity;
        m_storage = other.reset();
        return *this;
    }

    /// Returns the storage. Null, and the array unchanged, when memory runs out, the size is negative or the
    /// storage would not fit 32 bits.
    T* setSize(int size) {
        if (size < 0 || ((size > m_capacity || !m_storage) && !reallocate(int64_t{size} + m_growthStep)))
            return nullptr;
        m_size = size;
        return getData();
    }

    /// Does nothing when the array cannot grow. The element may be one of the array's own.
    void append(T element) {
        if (m_size < INT32_MAX && setSize(m_size + 1))
            m_storage[m_size - 1] = element;
    }
    void appendPointer(T pointer) {
        static_assert(std::is_pointer_v<T>);
        append(pointer);
    }

    /// Frees the storage.
    void removeAll() { reset(); }

    int getSize() const { return m_size; }
    /// Null while nothing is allocated.
    T* getData() { return m_storage.get(); }
    const T* getData() const { return m_storage.get(); }
    /// The index must be below the size.
    T* elementAt(int index) { return getData() + index; }
    const T* elementAt(int index) const { return getData() + index; }

    T* begin() { return getData(); }
    T* end() { return elementAt(m_size); }
    const T* begin() const { return getData(); }
    const T* end() const { return elementAt(m_size); }

private:
    static constexpr int64_t kMaxCapacity = std::min<int64_t>(UINT32_MAX / sizeof(T), INT32_MAX);

    /// Leaves the array as it was constructed, and hands over its storage.
    std::unique_ptr<T[]> reset() {
        m_size = m_capacity = 0;
        return std::move(m_storage);
    }

    bool reallocate(int64_t capacity) {
        if (capacity > kMaxCapacity)
            return false;
        try {
            auto storage = std::make_unique<T[]>(static_cast<size_t>(capacity));
            std::copy_n(getData(), m_capacity, storage.get());
            m_storage = std::move(storage);
        } catch (const std::bad_alloc&) {
            return false;
        }
        m_capacity = static_cast<int32_t>(capacity);
        return true;
    }

    const int32_t m_growthStep = 512;
    int32_t m_size = 0;
    int32_t m_capacity = 0;
    std::unique_ptr<T[]> m_storage;
};
