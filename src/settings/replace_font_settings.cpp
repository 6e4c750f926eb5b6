#include "settings/replace_font_settings.h"

#include "settings/registry_root.h"

#include <fx/registry.h>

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
    const CRegKey key = CRegKey::open(g_registryRoot + kArea);
    if (!key)
        return;
    for (const auto& [name, flag] : kFlags)
        this->*flag = key.readBool(name).value_or(false);
    for (const auto& [name, font] : kFonts)
        this->*font = key.readString(name, kMaxNameLength).value_or(this->*font);
}

void CReplaceFontSettings::saveToRegistry() const {
    const CRegKey key = CRegKey::create(g_registryRoot + kArea);
    for (const auto& [name, flag] : kFlags)
        key.writeBool(name, this->*flag);
    for (const auto& [name, font] : kFonts)
        key.writeString(name, this->*font);
}
