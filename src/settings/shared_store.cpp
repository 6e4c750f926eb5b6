#include "settings/shared_store.h"

#include <utility>

// An empty path would name HKEY_CURRENT_USER itself, which is no store.
SharedKey::SharedKey(CString path) : m_path(std::move(path)) {
    if (m_path.IsEmpty())
        return;
    m_key = CRegKey::openForWriting(m_path);
    m_writable = static_cast<bool>(m_key);
    if (!m_key)
        m_key = CRegKey::open(m_path);
}

const CRegKey& SharedKey::writable() {
    if (!m_writable && !m_path.IsEmpty()) {
        m_key = CRegKey::create(m_path);
        m_writable = true;
    }
    return m_key;
}

void SharedKey::note(bool done) {
    m_succeeded &= done;
    m_changed = true;
}

void SharedKey::putDword(const char* name, DWORD value, std::optional<DWORD> missing) {
    const auto stored = m_key.readDword(name);
    if (stored.has_value() ? *stored != value : missing != value)
        note(writable().writeDword(name, value));
}

void SharedKey::putBool(const char* name, bool value, std::optional<bool> missing) {
    const auto stored = m_key.readBool(name);
    if (stored.has_value() ? *stored != value : missing != value)
        note(writable().writeBool(name, value));
}

void SharedKey::putDouble(const char* name, double value) {
    if (m_key.readDouble(name) != value)
        note(writable().writeDouble(name, value));
}

void SharedKey::putFloat(const char* name, float value) {
    if (m_key.readFloat(name) != value)
        note(writable().writeFloat(name, value));
}

void SharedKey::putString(const char* name, const CString& value, int maxLength,
                          std::optional<CString> missing, DWORD type) {
    const auto stored = m_key.readString(name, maxLength);
    if (stored.has_value() ? *stored == value : missing == value)
        return;
    const DWORD storedType = m_key.valueType(name).value_or(REG_NONE);
    note(writable().writeString(name, value, storedType == REG_EXPAND_SZ ? REG_EXPAND_SZ : type));
}

void SharedKey::putStoredString(const char* name, const CString& value, DWORD type) {
    if (m_key.readString(name) != value || m_key.valueType(name) != type)
        note(writable().writeString(name, value, type));
}

void SharedKey::remove(const char* name) {
    if (m_key.hasValue(name))
        note(writable().deleteValue(name));
}
