// Binary files, on disk and in memory.
#pragma once

#include <fx/exception.h>
#include <fx/handle.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fx {

/// A path as Windows takes it at MAX_PATH characters or more: made absolute, with "\\?\" before a drive and
/// "\\?\UNC\" in place of the "\\" of a share. A shorter path, one that has such a form already, and one
/// that cannot be made absolute stay as they are.
FX_API std::wstring extendedPath(std::wstring_view path);
/// The same for a folder that is to be created: the system keeps room in it for a name of 8.3 characters.
FX_API std::wstring extendedFolderPath(std::wstring_view path);

} // namespace fx

/// An unbuffered disk file. Open reports failure by its result; everything else throws CFileException.
class FX_API CFile : fx::NonCopyable {
public:
    enum OpenFlags : unsigned {
        modeRead = 0,
        modeWrite = 1 << 0,
        /// Creates the file, or empties the existing one.
        modeCreate = 1 << 1,
        /// Creates the file, and fails when it exists.
        modeCreateNew = 1 << 2,
        shareExclusive = 0,
        shareDenyWrite = 1 << 3,
        shareDenyNone = 1 << 4,
    };
    enum SeekOrigin : DWORD { begin = FILE_BEGIN, current = FILE_CURRENT, end = FILE_END };

    CFile() = default;
    /// Adopts the handle of an open file.
    explicit CFile(HANDLE adopted) : m_handle(adopted) {}
    virtual ~CFile();

    /// A path of any length will do.
    [[nodiscard]] bool Open(const char* path, unsigned flags);
    [[nodiscard]] bool Open(const wchar_t* path, unsigned flags);
    void Close() { m_handle.Reset(); }
    /// Hands the open file's handle over to the caller.
    HANDLE Detach() { return m_handle.Detach(); }

    /// Returns the bytes read, which are fewer than `count` only at the end of the file.
    virtual size_t Read(void* buffer, size_t count);
    /// Reads all the bytes, or throws.
    void ReadExactly(void* buffer, size_t count);
    /// Writes all the bytes, or throws.
    virtual void Write(const void* data, size_t count);
    /// Returns the new position.
    virtual uint64_t Seek(int64_t offset, SeekOrigin origin);
    virtual uint64_t GetLength() const;
    /// Returns once what was written is on the disk.
    virtual void Flush();

    void SeekToBegin() { Seek(0, begin); }
    uint64_t GetPosition() { return Seek(0, current); }

private:
    struct Closer {
        void operator()(HANDLE handle) const { CloseHandle(handle); }
    };
    fx::UniqueHandle<HANDLE, Closer> m_handle;
};

/// A file in memory: either a growing one of its own, or a read-only view of the caller's bytes.
class FX_API CMemFile : public CFile {
public:
    CMemFile() = default;
    /// Reads `bytes` in place; they must outlive the file.
    explicit CMemFile(std::span<const BYTE> bytes) : m_contents(bytes), m_readOnly(true) {}

    size_t Read(void* buffer, size_t count) override;
    void Write(const void* data, size_t count) override;
    uint64_t Seek(int64_t offset, SeekOrigin origin) override;
    uint64_t GetLength() const override { return m_contents.size(); }
    void Flush() override {}

    /// The whole contents, valid until the next write.
    std::span<const BYTE> GetBytes() const { return m_contents; }

private:
    std::vector<BYTE> m_storage;
    std::span<const BYTE> m_contents;
    size_t m_position = 0;
    bool m_readOnly = false;
};
