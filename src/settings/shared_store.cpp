/*
 * Saves settings to a registry key by writing only what does not already read as wanted. Each put
 * function compares first, and only a difference calls writable, which creates the key if it could
 * not be opened for writing. The outcome of each write goes through note.
 */
#include "settings/shared_store.h"

#include <utility>

// An empty path would name HKEY_CURRENT_USER itself, which is no store.
SharedKey::SharedKey(CString path) : m_path(std::move(path)) {
    if (m_path.IsEmpty())
        return;
    m_key = CRegKey::openForWriting(m_path);
    m_writable = static_cast<bool>(m_key);
    // Reading alone is enough for the comparisons, so a key that needs no change needs no write
    // access.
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
    // One failed write keeps the result false, whatever succeeds later.
    m_succeeded &= done;
    m_changed = true;
}

namespace {

/// Whether a stored value, or the reading of a missing or unreadable one, is `value`.
template <class T>
bool readsAs(const std::optional<T>& stored, const std::optional<T>& missing, const T& value) {
    // With nothing stored, `missing` false and `value` false, this holds and nothing is written.
    // Without a `missing`, an absent value never matches and gets written.
    return (stored ? stored : missing) == value;
}

} // namespace

void SharedKey::putDword(const char* name, DWORD value, std::optional<DWORD> missing) {
    if (!readsAs(m_key.readDword(name), missing, value))
        note(writable().writeDword(name, value));
}

void SharedKey::putBool(const char* name, bool value, std::optional<bool> missing) {
    if (!readsAs(m_key.readBool(name), missing, value))
        note(writable().writeBool(name, value));
}

void SharedKey::putDouble(const char* name, double value, std::optional<double> missing) {
    if (!readsAs(m_key.readDouble(name), missing, value))
        note(writable().writeDouble(name, value));
}

void SharedKey::putFloat(const char* name, float value, std::optional<float> missing) {
    if (!readsAs(m_key.readFloat(name), missing, value))
        note(writable().writeFloat(name, value));
}

void SharedKey::putString(const char* name, const CString& value, int maxLength,
                          std::optional<CString> missing, DWORD type) {
    if (readsAs(m_key.readString(name, maxLength), missing, value))
        return;
    // A text stored as REG_EXPAND_SZ keeps that type when its content changes.
    const DWORD storedType = m_key.valueType(name).value_or(REG_NONE);
    note(writable().writeString(name, value, storedType == REG_EXPAND_SZ ? REG_EXPAND_SZ : type));
}

void SharedKey::putStoredString(const char* name, const CString& value, DWORD type) {
    // The type counts too: the same text under another type is written again.
    if (m_key.readString(name) != value || m_key.valueType(name) != type)
        note(writable().writeString(name, value, type));
}

void SharedKey::remove(const char* name) {
    // Without this check, removing an absent value could create the key.
    if (m_key.hasValue(name))
        note(writable().deleteValue(name));
}
