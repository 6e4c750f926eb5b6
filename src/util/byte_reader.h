#pragma once

#include <fx/string.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <span>

/// Reads little-endian values from bytes that the caller keeps alive. An operation that would pass the end
/// fails, and leaves the position and its results as they were.
class CByteReader {
public:
    explicit CByteReader(std::span<const BYTE> bytes) : m_bytes(bytes) {}

    size_t position() const { return m_position; }
    size_t remaining() const { return m_bytes.size() - m_position; }
    bool atEnd() const { return remaining() == 0; }

    [[nodiscard]] bool skip(size_t count) { return readBytes(count).has_value(); }

    /// A view of the next bytes.
    std::optional<std::span<const BYTE>> readBytes(size_t count) {
        if (count > remaining())
            return std::nullopt;
        m_position += count;
        return m_bytes.subspan(m_position - count, count);
    }

    /// Fills numbers or plain records, which follow each other without padding: `reader.read(width, height)`.
    template <class... Values>
    [[nodiscard]] bool read(Values&... values) {
        static_assert(std::endian::native == std::endian::little);
        static_assert((std::is_trivially_copyable_v<Values> && ...));
        static_assert(!(std::is_same_v<Values, bool> || ...), "Not every byte is a bool: read a BYTE.");
        if ((sizeof values + ...) > remaining())
            return false;
        (std::memcpy(&values, readBytes(sizeof values)->data(), sizeof values), ...);
        return true;
    }

    /// One value: `reader.read<int16_t>()`.
    template <class Value>
    std::optional<Value> read() {
        Value value;
        return read(value) ? std::optional(value) : std::nullopt;
    }

    /// The text up to the next NUL, which is consumed too; nothing when there is no NUL.
    std::optional<CString> readZeroTerminated() {
        const auto rest = m_bytes.subspan(m_position);
        const auto terminator = std::ranges::find(rest, 0);
        if (terminator == rest.end())
            return std::nullopt;
        m_position += terminator - rest.begin() + 1;
        return std::string(rest.begin(), terminator);
    }

private:
    std::span<const BYTE> m_bytes;
    size_t m_position = 0;
};
