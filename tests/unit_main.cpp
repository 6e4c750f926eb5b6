#include "frame/tqui_app.h"
#include "printing/paper_size_store.h"
#include "settings/registry_root.h"
#include "settings/replace_font_settings.h"
#include "settings/search_path_list.h"
#include "support/fake_tqio.h"
#include "support/test.h"
#include "text/text_table.h"
#include "watermark/text_macros.h"

namespace {

/// Puts back the globals that tests of any folder change.
void resetLibrary() {
    static const CString defaultRoot = g_registryRoot;
    g_registryRoot = defaultRoot;
    g_searchPathList.clear();
    g_replaceFontSettings = {};
    g_languageTable.clear();
    g_paperSizeStore.setCustomSizes({});
    g_waterMarkFileName.Empty();
    g_waterMarkLayoutName.Empty();
    fakeTqIO() = {};
}

} // namespace

int main(int argc, char** argv) {
    theApp.InitInstance();
    return runTests(argc, argv, resetLibrary);
}
