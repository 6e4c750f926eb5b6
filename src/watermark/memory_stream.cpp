#include "watermark/memory_stream.h"

#include "util/byte_reader.h"
#include "util/whole_file.h"

#include <algorithm>
#include <cstring>

namespace {

/// The most that a vector holds in the 32-bit build.
constexpr uint64_t kMaxCapacity = INT32_MAX;

bool tryResize(std::vector<BYTE>& buffer, uint64_t size) try {
    if (size > kMaxCapacity)
        return false;
    buffer.resize(static_cast<size_t>(size));
    return true;
} catch (const std::bad_alloc&) {
    return false;
}

} // namespace

CMemoryStream::CMemoryStream(uint32_t initialSize, uint32_t growthStep) : m_growthStep(growthStep) {
    allocate(initialSize);
}

bool CMemoryStream::allocate(uint32_t size) {
    clear();
    if (!tryResize(m_buffer, size))
        return false;
    m_size = size;
    return true;
}

void CMemoryStream::clear() {
    m_buffer = std::vector<BYTE>();
    m_size = m_position = 0;
}

bool CMemoryStream::reserve(size_t count) {
    return count <= m_buffer.size() - m_position ||
           tryResize(m_buffer, uint64_t{m_size} + count + m_growthStep);
}

uint32_t CMemoryStream::writeBytes(const void* source, size_t count) {
    if (!reserve(count))
        return 0;
    std::memcpy(&m_buffer[m_position], source, count);
    m_position += count;
    m_size = std::max(m_size, m_position);
    return static_cast<uint32_t>(count);
}

uint32_t CMemoryStream::writeUInt32(uint32_t value) {
    return writeBytes(&value, sizeof value);
}

uint32_t CMemoryStream::writeByte(BYTE value) {
    return writeBytes(&value, sizeof value);
}

uint32_t CMemoryStream::writeString(const char* text) {
    const size_t length = std::strlen(text) + 1;
    if (!reserve(sizeof(uint32_t) + length))
        return 0;
    writeUInt32(static_cast<uint32_t>(length));
    return writeBytes(text, length);
}

uint32_t CMemoryStream::readBytes(void* destination, uint32_t count) {
    const auto bytes = CByteReader(unread()).readBytes(count);
    if (!bytes)
        return 0;
    std::ranges::copy(*bytes, static_cast<BYTE*>(destination));
    m_position += count;
    return count;
}

uint32_t CMemoryStream::readUInt32(uint32_t& value) {
    return readBytes(&value, sizeof value);
}

uint32_t CMemoryStream::readByte(BYTE& value) {
    return readBytes(&value, sizeof value);
}

bool CMemoryStream::readString(CString& text) {
    CByteReader reader(unread());
    uint32_t length;
    if (!reader.read(length)) {
        text.Empty();
        return false;
    }
    const auto bytes = reader.readBytes(length);
    if (!bytes || bytes->empty())
        return false;
    text = std::string(bytes->begin(), std::ranges::find(*bytes, 0));
    m_position += reader.position();
    return true;
}

bool CMemoryStream::loadFile(const char* path) {
    clear();
    if (auto bytes = readWholeFile(path))
        m_buffer = std::move(*bytes);
    m_size = m_buffer.size();
    return !isEmpty();
}

bool CMemoryStream::saveFile(const char* path) const {
    return m_size != 0 && replaceFile(path, contents());
}
