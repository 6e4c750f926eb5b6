#pragma once

#include "settings/shared_store.h"

#include <fx/critical_section.h>
#include <fx/string.h>

#include <array>
#include <forward_list>

/// The fonts that TqIO uses in place of those that it cannot find.
class CReplaceFontSettings {
public:
    /// The size of askReplacement's result buffer.
    static constexpr int kPathBufferSize = MAX_PATH;

    /// Changes nothing when the key is missing. In the key, a missing flag is off and a missing name is kept.
    void loadFromRegistry();
    /// Writes nothing while the settings are as they were last loaded or saved; otherwise writes each value
    /// that does not read as the settings' own in the key as it is now (shared_store.h).
    void saveToRegistry();

    /// The path of the SHX file that stands in for a missing font: the one chosen for it earlier, while that
    /// exists, or else, unless useReplaceFont is on, the one that the user chooses now. False, with `result`
    /// untouched, when there is none or its path does not fit. Defined beside CReplaceFontDlg.
    bool askReplacement(const char* font, char* result);

    /// The SHX text font and the SHX big font, each without folder and extension.
    CString smallFontFile;
    CString bigFontFile;
    /// A face name.
    CString trueTypeFont;
    /// Whether the TrueType font stands in for the SHX fonts too.
    bool onlyUseTTF = false;
    /// Whether missing fonts are replaced at all.
    bool useReplaceFont = false;

private:
    struct Replacement {
        /// The missing font's file name, without a folder.
        CString font;
        CString path;
    };

    /// The key and the settings in it.
    struct Stored {
        CString key;
        std::array<bool, 2> flags{};
        std::array<CString, 3> fonts{};

        friend bool operator==(const Stored&, const Stored&) = default;
    };

    Stored state(const CString& key) const;

    /// Held while askReplacement runs, so that the user is asked one question at a time.
    CCriticalSection m_lock;
    /// Newest first.
    std::forward_list<Replacement> m_replacements;
    SharedState<Stored> m_stored;
};

extern CReplaceFontSettings g_replaceFontSettings;
