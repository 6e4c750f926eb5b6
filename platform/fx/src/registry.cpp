#include <fx/registry.h>

#include <cmath>
#include <cstring>

namespace {

/// RegDeleteTree wants DELETE on the parent key.
constexpr REGSAM kReadWrite = KEY_READ | KEY_SET_VALUE | KEY_CREATE_SUB_KEY | DELETE;
constexpr DWORD kMaxKeyNameBytes = 512;

struct Value {
    DWORD type = REG_NONE;
    std::vector<BYTE> bytes;
};

// Paths go to the wide functions: the 8-bit ones of some systems refuse a path longer than MAX_PATH.
HKEY openKey(const char* path, REGSAM access) {
    HKEY key = nullptr;
    const bool opened =
        path && RegOpenKeyExW(HKEY_CURRENT_USER, fx::toWide(path).c_str(), 0, access, &key) == ERROR_SUCCESS;
    return opened ? key : nullptr;
}

/// A value of any length; REG_NONE when there is none.
Value query(HKEY key, const char* name) {
    Value value;
    DWORD size = 64;
    LSTATUS status = ERROR_MORE_DATA;
    while (key && status == ERROR_MORE_DATA) {
        value.bytes.resize(size);
        status = RegQueryValueExA(key, name, nullptr, &value.type, value.bytes.data(), &size);
    }
    if (status != ERROR_SUCCESS)
        return {};
    value.bytes.resize(size);
    return value;
}

template <class T>
std::optional<T> queryScalar(HKEY key, const char* name, DWORD type) {
    const Value value = query(key, name);
    if (value.type != type || value.bytes.size() != sizeof(T))
        return std::nullopt;
    T scalar;
    std::memcpy(&scalar, value.bytes.data(), sizeof scalar);
    return scalar;
}

template <class Real>
std::optional<Real> finite(std::optional<Real> value) {
    return value && std::isfinite(*value) ? value : std::nullopt;
}

bool set(HKEY key, const char* name, DWORD type, const void* data, size_t size) {
    return key && RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data),
                                 static_cast<DWORD>(size)) == ERROR_SUCCESS;
}

} // namespace

CRegKey CRegKey::open(const char* path) {
    return CRegKey(openKey(path, KEY_READ));
}

CRegKey CRegKey::openForWriting(const char* path) {
    return CRegKey(openKey(path, kReadWrite));
}

CRegKey CRegKey::create(const char* path) {
    HKEY key = nullptr;
    const bool created = path && RegCreateKeyExW(HKEY_CURRENT_USER, fx::toWide(path).c_str(), 0, nullptr, 0,
                                                 kReadWrite, nullptr, &key, nullptr) == ERROR_SUCCESS;
    return CRegKey(created ? key : nullptr);
}

bool CRegKey::hasValue(const char* name) const {
    return m_key && RegQueryValueExA(m_key, name, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

std::optional<DWORD> CRegKey::valueType(const char* name) const {
    DWORD type = REG_NONE;
    return m_key && RegQueryValueExA(m_key, name, nullptr, &type, nullptr, nullptr) == ERROR_SUCCESS
               ? std::optional(type)
               : std::nullopt;
}

std::optional<DWORD> CRegKey::readDword(const char* name) const {
    return queryScalar<DWORD>(m_key, name, REG_DWORD);
}

std::optional<bool> CRegKey::readBool(const char* name) const {
    const auto value = readDword(name);
    return value ? std::optional(*value != 0) : std::nullopt;
}

std::optional<CString> CRegKey::readString(const char* name, int maxLength) const {
    Value value = query(m_key, name);
    if (value.type != REG_SZ && value.type != REG_EXPAND_SZ)
        return std::nullopt;
    value.bytes.push_back(0); // The registry does not promise a terminator.
    CString text(reinterpret_cast<const char*>(value.bytes.data()));
    return text.GetLength() <= maxLength ? std::optional(std::move(text)) : std::nullopt;
}

std::optional<std::vector<BYTE>> CRegKey::readBinary(const char* name) const {
    Value value = query(m_key, name);
    return value.type == REG_BINARY ? std::optional(std::move(value.bytes)) : std::nullopt;
}

std::optional<double> CRegKey::readDouble(const char* name) const {
    return finite(queryScalar<double>(m_key, name, REG_BINARY));
}

std::optional<float> CRegKey::readFloat(const char* name) const {
    return finite(queryScalar<float>(m_key, name, REG_BINARY));
}

bool CRegKey::writeDword(const char* name, DWORD value) const {
    return set(m_key, name, REG_DWORD, &value, sizeof value);
}

bool CRegKey::writeBool(const char* name, bool value) const {
    return writeDword(name, value ? 1 : 0);
}

bool CRegKey::writeString(const char* name, const CString& value, DWORD type) const {
    return set(m_key, name, type, value.GetString(), value.GetLength() + 1);
}

bool CRegKey::writeBinary(const char* name, std::span<const BYTE> value) const {
    return set(m_key, name, REG_BINARY, value.data(), value.size());
}

bool CRegKey::writeDouble(const char* name, double value) const {
    return set(m_key, name, REG_BINARY, &value, sizeof value);
}

bool CRegKey::writeFloat(const char* name, float value) const {
    return set(m_key, name, REG_BINARY, &value, sizeof value);
}

bool CRegKey::deleteValue(const char* name) const {
    return m_key && RegDeleteValueA(m_key, name) == ERROR_SUCCESS;
}

bool CRegKey::deleteSubkey(const char* name) const {
    return m_key && name && *name && RegDeleteTreeA(m_key, name) == ERROR_SUCCESS;
}

CStringArray CRegKey::subkeyNames() const {
    CStringArray names;
    char name[kMaxKeyNameBytes];
    for (DWORD index = 0; m_key && RegEnumKeyA(m_key, index, name, sizeof name) == ERROR_SUCCESS; ++index)
        names.emplace_back(name);
    return names;
}

bool CRegKey::isEmpty() const {
    DWORD subkeys = 0, values = 0;
    return m_key &&
           RegQueryInfoKeyA(m_key, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values, nullptr,
                            nullptr, nullptr, nullptr) == ERROR_SUCCESS &&
           subkeys == 0 && values == 0;
}
