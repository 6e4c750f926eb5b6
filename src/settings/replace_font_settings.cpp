#include "settings/replace_font_settings.h"

#include "settings/registry_root.h"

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

CReplaceFontSettings::Stored CReplaceFontSettings::state(const CString& key) const {
    Stored stored{key};
    for (size_t i = 0; const auto& [name, flag] : kFlags)
        stored.flags[i++] = this->*flag;
    for (size_t i = 0; const auto& [name, font] : kFonts)
        stored.fonts[i++] = this->*font;
    return stored;
}

void CReplaceFontSettings::loadFromRegistry() {
    const CString path = g_registryRoot + kArea;
    const CRegKey key = CRegKey::open(path);
    // What the key reads as: a missing flag as off, a missing name as none.
    Stored stored{path};
    for (size_t i = 0; const auto& [name, flag] : kFlags)
        stored.flags[i++] = key.readBool(name).value_or(false);
    for (size_t i = 0; const auto& [name, font] : kFonts) {
        const auto text = key.readString(name, kMaxNameLength);
        stored.fonts[i++] = text.value_or("");
        if (key)
            this->*font = text.value_or(this->*font);
    }
    if (key)
        for (size_t i = 0; const auto& [name, flag] : kFlags)
            this->*flag = stored.flags[i++];
    m_stored.remember(stored);
}

void CReplaceFontSettings::saveToRegistry() {
    const CString path = g_registryRoot + kArea;
    // Settings that were never loaded are not ours to clear while they stay as they started.
    m_stored.rememberUnlessKnown({path});
    // In the key, a missing flag reads as off and a missing name as none.
    m_stored.save(state(path), [](const Stored& settings) {
        SharedKey key(settings.key);
        for (size_t i = 0; const auto& [name, flag] : kFlags)
            key.putBool(name, settings.flags[i++], false);
        for (size_t i = 0; const auto& [name, font] : kFonts)
            key.putString(name, settings.fonts[i++], kMaxNameLength, "");
        return key.succeeded();
    });
}
