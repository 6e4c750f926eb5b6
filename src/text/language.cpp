#include <tqui/language.h>

#include "text/text_table.h"

#include <algorithm>

bool InitLanguageDLL(const char* path) {
    return g_languageTable.loadFile(path);
}

bool InitLanguageResDLL(int id) {
    return g_languageTable.loadResource(id);
}

bool InitLanguageBufferDLL(const char* data, int length) {
    return g_languageTable.loadBuffer(data, std::max(length, 0));
}

const char* ReadLanguageTextDLL(const char* key, const char* defaultText) {
    const CString* text = g_languageTable.find(key);
    return text ? text->GetString() : defaultText;
}

const char* languageText(const char* key, const char* defaultText) {
    return ReadLanguageTextDLL(key, defaultText);
}
