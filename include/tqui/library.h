// The library as a whole.
#pragma once

#include <tqui/api.h>

namespace TqUI {

/// The settings that initTqUI loads and releaseTqUI saves. They can be combined.
enum SettingsGroup : int {
    /// The folders of <tqui/search_paths.h>. Loading also hands them to TqIO.
    kSearchPathSettings = 1,
    kReplaceFontSettings = 2,
    /// The current set of <tqui/pen_sets.h>.
    kPenSetSettings = 4,
};

} // namespace TqUI

/// Names the key below HKEY_CURRENT_USER, ending with a backslash, that holds the application's settings from
/// now on, and loads the TqUI::SettingsGroup groups in `flags`. With a null root only the flags are noted.
/// `reserved` has no effect. Every other export works without this call, on the defaults.
TQUI_FUNCTION void initTqUI(const char* registryRoot, const char* reserved, int flags);

/// Saves the groups of the latest initTqUI call, provided that some call has named a root. Of each group only
/// what changed since it was loaded or last saved is written, since other applications share the values.
/// Nothing is freed: the library stays usable, and another call saves again.
TQUI_FUNCTION void releaseTqUI();

/// The common application-data folder, without a trailing backslash. The text belongs to the library and
/// stays valid while it is loaded.
TQUI_FUNCTION const char* getAppDataPath();

/// Shows the about box. Returns TqUI::kOk or TqUI::kCancelled.
TQUI_FUNCTION int showAbout();
