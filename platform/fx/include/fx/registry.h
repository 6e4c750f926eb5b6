// Keys below HKEY_CURRENT_USER, with typed values.
#pragma once

#include <fx/handle.h>
#include <fx/string.h>

#include <optional>
#include <span>

/// An open key. A key that did not open tests false, reads nothing and fails every write, so callers with
/// defaults need no test: `CRegKey::open(path).readDword("Unit").value_or(1)`.
class FX_API CRegKey {
public:
    /// Opens an existing key for reading.
    static CRegKey open(const char* path);
    /// Opens an existing key for reading and writing.
    static CRegKey openForWriting(const char* path);
    /// Opens a key for reading and writing, creating it when it is missing.
    static CRegKey create(const char* path);

    explicit operator bool() const { return m_key != nullptr; }

    // A value that is missing, or of another type or size, reads as nothing.
    bool hasValue(const char* name) const;
    std::optional<DWORD> valueType(const char* name) const;
    std::optional<DWORD> readDword(const char* name) const;
    /// A DWORD that is not 0 is true.
    std::optional<bool> readBool(const char* name) const;
    /// A text of more than `maxLength` bytes reads as nothing.
    std::optional<CString> readString(const char* name, int maxLength = INT_MAX) const;
    std::optional<std::vector<BYTE>> readBinary(const char* name) const;
    /// Doubles and floats are binary values of their own size. One that is no finite number reads as nothing
    /// too: no setting can use it, and it would carry on as one into every computation.
    std::optional<double> readDouble(const char* name) const;
    std::optional<float> readFloat(const char* name) const;

    bool writeDword(const char* name, DWORD value) const;
    bool writeBool(const char* name, bool value) const;
    /// `type` is REG_SZ or REG_EXPAND_SZ.
    bool writeString(const char* name, const CString& value, DWORD type = REG_SZ) const;
    bool writeBinary(const char* name, std::span<const BYTE> value) const;
    bool writeDouble(const char* name, double value) const;
    bool writeFloat(const char* name, float value) const;

    bool deleteValue(const char* name) const;
    /// Deletes a subkey with everything in it. An empty name, which would mean this key, deletes nothing.
    bool deleteSubkey(const char* name) const;
    CStringArray subkeyNames() const;
    /// Without values and subkeys. A key that did not open is not empty.
    bool isEmpty() const;

private:
    struct Closer {
        void operator()(HKEY key) const { RegCloseKey(key); }
    };

    explicit CRegKey(HKEY key) : m_key(key) {}

    fx::UniqueHandle<HKEY, Closer> m_key;
};
