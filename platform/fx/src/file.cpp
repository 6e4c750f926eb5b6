#include <fx/file.h>

#include <fx/string.h>

#include <algorithm>

namespace {

/// The most that one call of the system is asked to move.
constexpr size_t kMaxTransfer = 1 << 30;
constexpr std::wstring_view kExtendedPrefix = L"\\\\?\\";
constexpr std::wstring_view kDevicePrefix = L"\\\\.\\";
constexpr std::wstring_view kSharePrefix = L"\\\\";

void require(bool succeeded, const char* whatFailed) {
    if (!succeeded)
        throw CFileException(whatFailed);
}

/// A plain path takes so many characters at most, the terminating NUL included.
std::wstring extendedFrom(std::wstring_view path, size_t limit) {
    if (path.size() < limit || path.starts_with(kExtendedPrefix) || path.starts_with(kDevicePrefix))
        return std::wstring(path);
    // The extended form is never normalised, so it gets the whole path that the plain form stands for.
    const std::wstring plain(path);
    std::wstring full(GetFullPathNameW(plain.c_str(), 0, nullptr, nullptr), L'\0');
    const DWORD length =
        full.empty() ? 0
                     : GetFullPathNameW(plain.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0 || length >= full.size())
        return plain;
    full.resize(length);
    return full.starts_with(kSharePrefix) ? std::wstring(kExtendedPrefix) + L"UNC" + full.substr(1)
                                          : std::wstring(kExtendedPrefix) + full;
}

} // namespace

std::wstring fx::extendedPath(std::wstring_view path) {
    return extendedFrom(path, MAX_PATH);
}

std::wstring fx::extendedFolderPath(std::wstring_view path) {
    constexpr size_t kShortNameRoom = 12;
    return extendedFrom(path, MAX_PATH - kShortNameRoom);
}

CFile::~CFile() = default;

bool CFile::Open(const char* path, unsigned flags) {
    return Open(fx::toWide(path ? path : "").c_str(), flags);
}

bool CFile::Open(const wchar_t* path, unsigned flags) {
    Close();
    if (!path)
        return false;
    const DWORD access = flags & modeWrite ? GENERIC_WRITE : GENERIC_READ;
    const DWORD sharing = flags & shareDenyNone    ? FILE_SHARE_READ | FILE_SHARE_WRITE
                          : flags & shareDenyWrite ? FILE_SHARE_READ
                                                   : 0;
    const DWORD creation = flags & modeCreateNew ? CREATE_NEW
                           : flags & modeCreate  ? CREATE_ALWAYS
                                                 : OPEN_EXISTING;
    const HANDLE handle = CreateFileW(fx::extendedPath(path).c_str(), access, sharing, nullptr, creation,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    m_handle.Reset(handle);
    return true;
}

size_t CFile::Read(void* buffer, size_t count) {
    size_t total = 0;
    while (total < count) {
        const auto wanted = static_cast<DWORD>(std::min(count - total, kMaxTransfer));
        DWORD read = 0;
        require(ReadFile(m_handle, static_cast<BYTE*>(buffer) + total, wanted, &read, nullptr),
                "The file cannot be read.");
        if (read == 0)
            break;
        total += read;
    }
    return total;
}

void CFile::ReadExactly(void* buffer, size_t count) {
    require(Read(buffer, count) == count, "The file ends too early.");
}

void CFile::Write(const void* data, size_t count) {
    for (size_t total = 0; total < count;) {
        const auto wanted = static_cast<DWORD>(std::min(count - total, kMaxTransfer));
        DWORD written = 0;
        require(WriteFile(m_handle, static_cast<const BYTE*>(data) + total, wanted, &written, nullptr) &&
                    written == wanted,
                "The file cannot be written.");
        total += written;
    }
}

uint64_t CFile::Seek(int64_t offset, SeekOrigin origin) {
    LARGE_INTEGER position{.QuadPart = offset};
    require(SetFilePointerEx(m_handle, position, &position, origin), "The file position is not valid.");
    return position.QuadPart;
}

uint64_t CFile::GetLength() const {
    LARGE_INTEGER length;
    require(GetFileSizeEx(m_handle, &length), "The file has no length.");
    return length.QuadPart;
}

void CFile::Flush() {
    require(FlushFileBuffers(m_handle), "The file cannot be written.");
}

size_t CMemFile::Read(void* buffer, size_t count) {
    const auto rest = m_contents.subspan(std::min(m_position, m_contents.size()));
    count = std::min(count, rest.size());
    std::copy_n(rest.begin(), count, static_cast<BYTE*>(buffer));
    m_position += count;
    return count;
}

void CMemFile::Write(const void* data, size_t count) {
    require(!m_readOnly && count <= SIZE_MAX - m_position, "The file cannot be written.");
    m_storage.resize(std::max(m_storage.size(), m_position + count));
    std::copy_n(static_cast<const BYTE*>(data), count, m_storage.data() + m_position);
    m_contents = m_storage;
    m_position += count;
}

uint64_t CMemFile::Seek(int64_t offset, SeekOrigin origin) {
    const size_t base = origin == begin ? 0 : origin == current ? m_position : m_contents.size();
    size_t position;
    require(!__builtin_add_overflow(base, offset, &position), "The file position is not valid.");
    return m_position = position;
}
