/*
 * Checks that the replacement fonts go to the registry and come back, and what loading does about
 * values that are absent.
 */
#include "settings/replace_font_settings.h"

#include "settings/registry_root.h"
#include "support/test.h"

#include <fx/registry.h>

namespace {

void fill(CReplaceFontSettings& settings) {
    settings.smallFontFile = "small";
    settings.bigFontFile = "big";
    settings.trueTypeFont = "Arial";
    settings.useReplaceFont = true;
}

} // namespace

TEST_CASE("The replacement fonts are saved below the application's root") {
    g_registryRoot = "Software\\Host\\";
    CReplaceFontSettings settings;
    fill(settings);
    settings.saveToRegistry();

    // The key stays open over the second save, so the last check reads the new value through the
    // same handle.
    const CRegKey key = CRegKey::open("Software\\Host\\Comm_ReplaceFonts");
    CHECK(key.readDword("useReplaceFont") == 1u);
    // fill leaves this flag alone, and saving writes no value for it.
    CHECK_FALSE(key.hasValue("onlyUseTTF"));
    CHECK(key.readString("SmallFontFile") == CString("small"));
    CHECK(key.readString("BigFontFile") == CString("big"));
    CHECK(key.readString("TTFFont") == CString("Arial"));

    settings.useReplaceFont = false;
    settings.saveToRegistry();
    CHECK(key.readDword("useReplaceFont") == 0u);
}

TEST_CASE("Loading the replacement fonts keeps all without a key, and with one only the missing names") {
    CReplaceFontSettings settings;
    fill(settings);
    // There is no key yet, so loading has to leave the filled settings as they are.
    settings.loadFromRegistry();
    CHECK(settings.useReplaceFont);

    const CRegKey key = CRegKey::create(g_registryRoot + "Comm_ReplaceFonts");
    // Any number but 0 should count as true. The other flag has no value here and becomes false,
    // whereas the missing small font keeps its name. The empty big font is a stored value, so it
    // replaces "big".
    key.writeDword("onlyUseTTF", 7);
    key.writeString("BigFontFile", "");
    key.writeString("TTFFont", "Tahoma");
    settings.loadFromRegistry();
    CHECK_FALSE(settings.useReplaceFont);
    CHECK(settings.onlyUseTTF);
    CHECK(settings.smallFontFile == "small");
    CHECK(settings.bigFontFile == "");
    CHECK(settings.trueTypeFont == "Tahoma");
}
