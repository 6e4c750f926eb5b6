#pragma once

#include <fx/string.h>

#include <map>

/// Texts by key, read from "key=value" lines as <tqui/language.h> describes them. Keys are compared without
/// regard to case. Every loader replaces the whole table, and leaves it empty when it fails.
class CTextTable {
public:
    void clear() { m_texts.clear(); }
    void insertIfAbsent(const CString& key, const CString& text) { m_texts.try_emplace(key, text); }
    /// Inserts what one line defines, if anything.
    void parseLine(const CString& line);

    /// Trims each line and skips comments. False when the file cannot be read.
    bool loadFile(const char* path);
    /// Takes each line as it is. Always true.
    bool loadBuffer(const char* data, unsigned length);
    /// Loads a "LanguageText" resource of the process's executable as a buffer. False when there is none.
    bool loadResource(int id);

    /// The stored text, valid until the table is cleared; null for a key that is absent or null.
    const CString* find(const char* key) const;
    /// Copies the stored text. False, with `text` untouched, when there is none.
    bool lookup(const char* key, CString& text) const;

private:
    struct LessNoCase {
        using is_transparent = void;
        bool operator()(const char* left, const char* right) const {
            return fx::compareNoCase(left, right) < 0;
        }
    };

    std::map<CString, CString, LessNoCase> m_texts;
};

/// The table behind ReadLanguageTextDLL.
extern CTextTable g_languageTable;
