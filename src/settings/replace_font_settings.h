#pragma once

#include <fx/string.h>

/// The fonts that TqIO uses in place of those that it cannot find.
class CReplaceFontSettings {
public:
    /// Changes nothing when the key is missing. In the key, a missing flag is off and a missing name is kept.
    void loadFromRegistry();
    void saveToRegistry() const;

    /// The SHX text font and the SHX big font, each without folder and extension.
    CString smallFontFile;
    CString bigFontFile;
    /// A face name.
    CString trueTypeFont;
    /// Whether the TrueType font stands in for the SHX fonts too.
    bool onlyUseTTF = false;
    /// Whether missing fonts are replaced at all.
    bool useReplaceFont = false;
};

extern CReplaceFontSettings g_replaceFontSettings;
