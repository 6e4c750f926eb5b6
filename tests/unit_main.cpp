#include "frame/settings_exports.h"
#include "frame/tqui_app.h"
#include "printing/paper_size_store.h"
#include "printing/pen_set_store.h"
#include "printing/plot_style.h"
#include "settings/registry_root.h"
#include "settings/replace_font_settings.h"
#include "settings/search_path_list.h"
#include "support/fake_tqio.h"
#include "support/test.h"
#include "text/text_table.h"
#include "watermark/text_macros.h"

namespace {

void resetPrinting() {
    g_currentPlotStyle = {};
    g_penWidths = plainPens();
    g_minPenWidth = 0;
    g_usePenWidth = false;
    g_currentPenSetName.Empty();
    g_savedPenSet = {};
    g_printSetupDialog.FreeDeviceMemory();
    g_printSetupDialog.m_pd = CPrintDialog(/*setupOnly=*/true).m_pd;
    g_printSetupDialogReady = false;
}

/// Puts back the globals that tests of any folder change.
void resetLibrary() {
    static const CString defaultRoot = g_registryRoot;
    g_registryRoot = defaultRoot;
    g_initFlags = 0;
    g_initialised = false;
    g_searchPathList.clear();
    g_savedSearchPaths.forget();
    g_tqioHasOurFolders = false;
    std::destroy_at(&g_replaceFontSettings); // Its lock cannot be assigned.
    std::construct_at(&g_replaceFontSettings);
    g_languageTable.clear();
    g_paperSizeStore.setCustomSizes({});
    g_waterMarkFileName.Empty();
    g_waterMarkLayoutName.Empty();
    resetPrinting();
    fakeTqIO() = {};
}

} // namespace

int main(int argc, char** argv) {
    theApp.InitInstance();
    return runTests(argc, argv, resetLibrary);
}
