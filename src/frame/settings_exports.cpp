#include "frame/settings_exports.h"

#include "settings/registry_root.h"
#include "settings/replace_font_settings.h"

#include <tqui/library.h>
#include <tqui/pen_sets.h>
#include <tqui/search_paths.h>

int g_initFlags = 0;
bool g_initialised = false;

void initTqUI(const char* registryRoot, const char*, int flags) {
    g_initFlags = flags;
    if (!registryRoot)
        return;
    g_registryRoot = registryRoot;
    if (flags & TqUI::kSearchPathSettings)
        TqUI::g_searchPaths.readFromRegistry();
    if (flags & TqUI::kReplaceFontSettings)
        g_replaceFontSettings.loadFromRegistry();
    if (flags & TqUI::kPenSetSettings)
        TqUI::g_printPenSet.init();
    g_initialised = true;
}

void releaseTqUI() {
    if (!g_initialised)
        return;
    if (g_initFlags & TqUI::kReplaceFontSettings)
        g_replaceFontSettings.saveToRegistry();
    if (g_initFlags & TqUI::kSearchPathSettings)
        TqUI::g_searchPaths.writeToRegistry();
    if (g_initFlags & TqUI::kPenSetSettings)
        TqUI::g_printPenSet.release();
}
