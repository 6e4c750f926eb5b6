// The one rule for every setting that TqUI saves where other applications read it too.
//
// A save writes nothing while the user's state is what was last read or saved (SharedState). Otherwise it
// writes that state against the store as it reads at that moment, value by value (SharedKey): a value that
// already reads as it is to be stays as it is stored, a text that is rewritten keeps its type, and no key is
// created while nothing needs writing. Afterwards the store reads back as exactly the user's state, and
// nothing the user did not change is lost. Indexed lists follow the same rule (indexed_list.h).
#pragma once

#include <fx/registry.h>

#include <climits>
#include <optional>

/// What the user's state was when it was last read from its store or saved there; nothing before.
template <class State>
class SharedState {
public:
    void remember(const State& state) { m_last = state; }
    /// For a state that was never read: what it started as.
    void rememberUnlessKnown(const State& state) {
        if (!m_last)
            m_last = state;
    }
    void forget() { m_last.reset(); }
    const std::optional<State>& last() const { return m_last; }

    /// Runs `write(state)` unless the state is what was last read or saved, and remembers it once written.
    /// `write` answers whether every value went in; after a failure the next save tries again.
    template <class Write>
    void save(const State& state, Write write) {
        if (m_last != state && write(state))
            remember(state);
    }

private:
    std::optional<State> m_last;
};

/// A key that other applications share, written value by value: each put writes only when the value does not
/// already read as the one given, and the key is created at the first write.
class SharedKey {
public:
    explicit SharedKey(CString path);

    /// The key as it is now, for reading. It does not test true while the key is missing.
    const CRegKey& current() const { return m_key; }

    // `missing` is what a missing or unreadable value reads as, where it reads as anything.
    void putDword(const char* name, DWORD value, std::optional<DWORD> missing = std::nullopt);
    void putBool(const char* name, bool value, std::optional<bool> missing = std::nullopt);
    void putDouble(const char* name, double value, std::optional<double> missing = std::nullopt);
    void putFloat(const char* name, float value, std::optional<float> missing = std::nullopt);
    /// A text that is longer than `maxLength` cannot be read. A stored text that is rewritten keeps its type;
    /// a new one gets `type`.
    void putString(const char* name, const CString& value, int maxLength = INT_MAX,
                   std::optional<CString> missing = std::nullopt, DWORD type = REG_SZ);
    /// Writes the text with exactly this type unless it is stored so already.
    void putStoredString(const char* name, const CString& value, DWORD type);
    void remove(const char* name);

    /// Whether every write and deletion went through.
    bool succeeded() const { return m_succeeded; }
    /// Whether anything was written or deleted.
    bool changed() const { return m_changed; }

private:
    const CRegKey& writable();
    void note(bool done);

    CString m_path;
    CRegKey m_key = CRegKey::open(nullptr);
    bool m_writable = false;
    bool m_succeeded = true;
    bool m_changed = false;
};
