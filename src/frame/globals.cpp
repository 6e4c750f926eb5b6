// Every global object that has a constructor. Being in one file, they are constructed from top to bottom when
// the library is loaded and destroyed from bottom to top when it is unloaded; keep the order.
#include "frame/tqui_app.h"
#include "host/command_manager.h"
#include "imaging/dib.h"
#include "printing/paper_size_store.h"
#include "printing/pen_set_store.h"
#include "printing/plot_style.h"
#include "settings/registry_root.h"
#include "settings/replace_font_settings.h"
#include "settings/search_path_list.h"
#include "text/text_table.h"
#include "watermark/text_macros.h"

#include <tqui/cursors.h>
#include <tqui/search_paths.h>
#include <tqui/system_info.h>

// The frame.
TqUI::Cursor TqUI::g_cursor;
CTqUIApp theApp;
CString g_registryRoot = "Software\\korvane\\Quillmark\\";

// Printing.
PlotStyleSettings g_currentPlotStyle;
CPrintDialog g_printSetupDialog(/*setupOnly=*/true);
CString g_currentPenSetName;
TqUI::PrintPenSet TqUI::g_printPenSet;
SharedState<SavedPenSet> g_savedPenSet;

// Settings.
CStringArray g_searchPathList;
SharedState<CStringArray> g_savedSearchPaths;
bool g_tqioHasOurFolders = false;
TqUI::CSearchPaths TqUI::g_searchPaths;
TqUI::CSystemInfo TqUI::g_systemInfo;
CReplaceFontSettings g_replaceFontSettings;

// Watermark macros.
CString g_waterMarkFileName;
CString g_waterMarkLayoutName;

// Texts.
CTextTable g_languageTable;

// Bitmap serialisation.
static CClassRegistration g_dibRegistration(RUNTIME_CLASS(CDib));

// Paper sizes, which are read from their file now.
PaperSizeStore g_paperSizeStore;

// The command bus. It goes first at unload, while everything that a host's callback may use is still there.
zel::CommandManager g_commandManager;
