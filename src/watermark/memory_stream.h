#pragma once

#include <fx/string.h>

#include <cstdint>
#include <span>
#include <vector>

/// A growing byte buffer with one position for reading and writing. Integers are little-endian; a string is
/// its length with the NUL as 32 bits, then its bytes and the NUL.
///
/// The counts returned are the bytes moved, and 0 is failure: a read that would pass the end of the contents,
/// or a write for which there is no memory. Neither moves the position.
class CMemoryStream {
public:
    explicit CMemoryStream(uint32_t initialSize = 0, uint32_t growthStep = 512);

    /// Replaces the contents by `size` zero bytes, with the position at their start.
    bool allocate(uint32_t size);
    void clear();
    /// True while there is no buffer.
    bool isEmpty() const { return m_buffer.empty(); }
    /// Makes room for `count` bytes after the position.
    bool reserve(size_t count);

    uint32_t writeUInt32(uint32_t value);
    uint32_t writeByte(BYTE value);
    /// Counts the text and its NUL, not the length before them.
    uint32_t writeString(const char* text);

    uint32_t readUInt32(uint32_t& value);
    uint32_t readByte(BYTE& value);
    uint32_t readBytes(void* destination, uint32_t count);
    /// A missing length empties the text; a length of 0 or past the end leaves it as it was.
    bool readString(CString& text);

    /// Replaces the contents by a file's. False, and an empty stream, when it is unreadable or empty.
    bool loadFile(const char* path);
    /// False when there are no contents or they cannot be written; an existing file is then as it was.
    bool saveFile(const char* path) const;

private:
    std::span<const BYTE> contents() const { return std::span(m_buffer).first(m_size); }
    std::span<const BYTE> unread() const { return contents().subspan(m_position); }
    uint32_t writeBytes(const void* source, size_t count);

    uint32_t m_growthStep;
    /// Its size is the stream's capacity.
    std::vector<BYTE> m_buffer;
    size_t m_size = 0;
    size_t m_position = 0;
};
