#include "settings/replace_font_settings.h"

#include "settings/registry_root.h"

#include <fx/registry.h>

#include <optional>

namespace {

constexpr const char* kArea = "Comm_ReplaceFonts";
constexpr int kMaxNameLength = 511;

constexpr std::pair<const char*, bool CReplaceFontSettings::*> kFlags[] = {
    {"useReplaceFont", &CReplaceFontSettings::useReplaceFont},
    {"onlyUseTTF", &CReplaceFontSettings::onlyUseTTF},
};

constexpr std::pair<const char*, CString CReplaceFontSettings::*> kFonts[] = {
    {"SmallFontFile", &CReplaceFontSettings::smallFontFile},
    {"BigFontFile", &CReplaceFontSettings::bigFontFile},
    {"TTFFont", &CReplaceFontSettings::trueTypeFont},
};

} // namespace

void CReplaceFontSettings::loadFromRegistry() {
    const CString path = g_registryRoot + kArea;
    const CRegKey key = CRegKey::open(path);
    m_stored = {path, {}, {}};
    if (!key)
        return;
    for (size_t i = 0; const auto& [name, flag] : kFlags)
        this->*flag = m_stored.flags[i++] = key.readBool(name).value_or(false);
    for (size_t i = 0; const auto& [name, font] : kFonts) {
        const auto stored = key.readString(name, kMaxNameLength);
        this->*font = stored.value_or(this->*font);
        m_stored.fonts[i++] = stored.value_or("");
    }
}

void CReplaceFontSettings::saveToRegistry() {
    const CString path = g_registryRoot + kArea;
    if (path != m_stored.key)
        m_stored = {path, {}, {}};
    // Created on the first change, so that saving what was loaded creates no key either.
    std::optional<CRegKey> key;
    const auto keyToWrite = [&]() -> const CRegKey& {
        if (!key)
            key.emplace(CRegKey::create(path));
        return *key;
    };
    for (size_t i = 0; const auto& [name, flag] : kFlags) {
        if (this->*flag != m_stored.flags[i] && keyToWrite().writeBool(name, this->*flag))
            m_stored.flags[i] = this->*flag;
        ++i;
    }
    for (size_t i = 0; const auto& [name, font] : kFonts) {
        if (this->*font != m_stored.fonts[i] && keyToWrite().writeString(name, this->*font))
            m_stored.fonts[i] = this->*font;
        ++i;
    }
}
