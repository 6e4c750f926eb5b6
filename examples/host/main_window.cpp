/*
 * Runs the host's main window: the message map sends each menu command to a handler, which mostly
 * opens a dialog of the library on the current drawing and reports the outcome in the status bar.
 * Handlers that alter how the drawing looks call m_document.changed() afterwards. Printing is the
 * one task that outlasts its handler: OnPrint fills m_job and hands its address to the print
 * manager, and runPrintDialog may leave to let the user pick a window in the view and then start
 * again. Until that ends, m_job and the manager must both stay alive, and menu commands are held
 * back.
 */
#include "main_window.h"

#include "resources/ids.h"
#include "settings.h"
#include "wizard.h"

#include <tqui/color.h>
#include <tqui/conversion_log.h>
#include <tqui/drawing_dialogs.h>
#include <tqui/export_selection.h>
#include <tqui/file_dialogs.h>
#include <tqui/language.h>
#include <tqui/layer_options.h>
#include <tqui/paper_sizes.h>
#include <tqui/pdf_info.h>
#include <tqui/pen_sets.h>
#include <tqui/plot_style.h>
#include <tqui/search_paths.h>
#include <tqui/view_dialogs.h>

#include <fx/menu.h>

namespace {

constexpr const char* kWindowClass = "TqUISampleHost";
constexpr CRect kInitialFrame({60, 40}, CSize(1100, 780));

constexpr const char* kDrawingFilter = "Drawings (*.dxf)|*.dxf|All files (*.*)|*.*||";
constexpr const char* kCopyFilter = "Drawing (*.dxf)|*.dxf|Backup (*.bak)|*.bak||";
// In the order of the types in kCopyFilter; followFileType depends on the two matching.
constexpr const char* kCopyExtensions[] = {".dxf", ".bak"};

// One class serves the main window, the view and the status bar. It has no background brush, so
// the default procedure erases nothing.
void registerWindowClass() {
    WNDCLASSA description{};
    description.lpfnWndProc = ::DefWindowProcA;
    description.hInstance = AfxGetResourceHandle();
    description.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    description.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    description.lpszClassName = kWindowClass;
    RegisterClassA(&description);
}

// Callback of the save dialog in OnSaveCopy: gives the name the extension of the chosen type.
// Filter indices start at 1, so with index 2 "plan.dxf" becomes "plan.bak"; a name without a dot
// just gets the extension added.
void followFileType(void*, CFileDialog*, int filterIndex, CString* name) {
    const int dot = name->FindLastOf(".");
    *name = (dot < 0 ? *name : name->Left(dot)) + kCopyExtensions[filterIndex - 1];
}

} // namespace

MainWindow::MainWindow() {
    registerWindowClass();
    CreateEx(0, kWindowClass, kProgramName, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, kInitialFrame, nullptr);
    // Both children start with an empty rectangle; OnSize gives them their places.
    m_view.CreateEx(0, kWindowClass, "", WS_CHILD | WS_VISIBLE, {}, *this, IDC_VIEW);
    m_status.CreateEx(0, kWindowClass, "", WS_CHILD | WS_VISIBLE, {}, *this, IDC_STATUS);
    // Detach leaves the menu to the window, which destroys it along with itself.
    SetMenu(*this, CMenu::Load(IDR_MAIN_MENU).Detach());
}

MainWindow::~MainWindow() {
    releasePrintManager(); // In case the window was closed during a pick.
}

const fx::MessageMap& MainWindow::GetMessageMap() const {
    // Built on the first call and shared from then on. The base class's map is passed in as the
    // parent.
    static const fx::MessageMap map{
        CWnd::GetMessageMap(),
        {
            fx::onSize<&MainWindow::OnSize>(),
            fx::onMessage<&MainWindow::OnPrintAreaChanged>(WM_PRINT_AREA_CHANGED),
            fx::onMessage<&MainWindow::OnSearchPathsChanged>(WM_SEARCH_PATHS_CHANGED),
            fx::onCommand<&MainWindow::OnOpen>(ID_FILE_OPEN),
            fx::onCommand<&MainWindow::OnSaveCopy>(ID_FILE_SAVE_COPY),
            fx::onCommand<&MainWindow::OnSearch>(ID_FILE_SEARCH),
            fx::onCommand<&MainWindow::OnPrint>(ID_FILE_PRINT),
            fx::onCommand<&MainWindow::OnExit>(ID_FILE_EXIT),
            fx::onCommand<&MainWindow::OnNextLayout>(ID_VIEW_NEXT_LAYOUT),
            fx::onCommand<&MainWindow::OnViewpoint>(ID_VIEW_VIEWPOINT),
            fx::onCommand<&MainWindow::OnRotate>(ID_VIEW_ROTATE),
            fx::onCommand<&MainWindow::OnBackground>(ID_VIEW_BACKGROUND),
            fx::onCommand<&MainWindow::OnLayers>(ID_DRAWING_LAYERS),
            fx::onCommand<&MainWindow::OnLinetypes>(ID_DRAWING_LINETYPES),
            fx::onCommand<&MainWindow::OnAllLayersOn>(ID_DRAWING_ALL_LAYERS_ON),
            fx::onCommand<&MainWindow::OnPointStyle>(ID_DRAWING_POINT_STYLE),
            fx::onCommand<&MainWindow::OnUnits>(ID_DRAWING_UNITS),
            fx::onCommand<&MainWindow::OnSummary>(ID_DRAWING_SUMMARY),
            fx::onCommand<&MainWindow::OnMissingFiles>(ID_DRAWING_MISSING_FILES),
            fx::onCommand<&MainWindow::OnPlotStyle>(ID_OPTIONS_PLOT_STYLE),
            fx::onCommand<&MainWindow::OnPenSets>(ID_OPTIONS_PEN_SETS),
            fx::onCommand<&MainWindow::OnPaperSizes>(ID_OPTIONS_PAPER_SIZES),
            fx::onCommand<&MainWindow::OnWatermarks>(ID_OPTIONS_WATERMARKS),
            fx::onCommand<&MainWindow::OnSearchPaths>(ID_OPTIONS_SEARCH_PATHS),
            fx::onCommand<&MainWindow::OnLanguage>(ID_OPTIONS_LANGUAGE),
            fx::onCommand<&MainWindow::OnWizard>(ID_CONVERT_WIZARD),
            fx::onCommand<&MainWindow::OnSelectLayouts>(ID_CONVERT_LAYOUTS),
            fx::onCommand<&MainWindow::OnLayerRules>(ID_CONVERT_LAYER_RULES),
            fx::onCommand<&MainWindow::OnPdfSettings>(ID_CONVERT_PDF_SETTINGS),
            fx::onCommand<&MainWindow::OnHistory>(ID_CONVERT_HISTORY),
            fx::onCommand<&MainWindow::OnAbout>(ID_HELP_ABOUT),
        },
    };
    return map;
}

// Swallows menu commands during a pick, Exit among them, by reporting them as handled. The window
// can still be closed by its frame, which is why the destructor releases the print manager.
bool MainWindow::OnCommand(WPARAM wParam, LPARAM lParam) {
    // While the user picks a window a print is under way, and its drawing must stay as it is.
    return m_view.isPicking() || CWnd::OnCommand(wParam, lParam);
}

void MainWindow::OnSize(UINT, CSize size) {
    // The status bar keeps its height at the bottom and the view takes the rest: with a client
    // height of 700 and a bar of 20, the view ends at 680.
    m_view.MoveWindow({0, 0, size.cx, size.cy - m_status.height()});
    m_status.MoveWindow({0, size.cy - m_status.height(), size.cx, size.cy});
}

// Files.

bool MainWindow::open(const CString& path) {
    // On failure the title and the status text stay as they were.
    if (!m_document.open(path)) {
        AfxMessageBox("This file cannot be read as an ASCII DXF drawing:\n" + path);
        return false;
    }
    // Without a separator the search gives -1, so Mid starts at 0 and keeps the whole path.
    SetWindowText(path.Mid(path.FindLastOf("\\/") + 1) + " - " + kProgramName);
    m_status.show("Layout: " + m_document.layoutName() +
                  (hasNeededResource() ? ". Some files were not found: see Drawing > Missing files." : ""));
    return true;
}

void MainWindow::OnOpen() {
    CString path;
    if (showDwgOpenDialog(TRUE, "dxf", m_document.path(), OFN_FILEMUSTEXIST, kDrawingFilter, this, &path) ==
        TqUI::kOk)
        open(path);
}

void MainWindow::OnSaveCopy() {
    int filterIndex = 1;
    CString path;
    // filterIndex goes in as the type first offered and comes back as the one chosen.
    if (showDwgSaveDialog(FALSE, "dxf", "Copy.dxf", OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, kCopyFilter, this,
                          nullptr, followFileType, filterIndex, &filterIndex, &path) == TqUI::kOk)
        m_status.show(
            (CopyFileA(m_document.path(), path, FALSE) ? "Copied the file to " : "Could not write ") + path);
}

void MainWindow::OnSearch() {
    CString name, content, summary, place;
    if (searchDialog(&name, &content, &summary, &place) == TqUI::kOk)
        m_status.show("Search criteria: name \"" + name + "\", content \"" + content + "\", summary \"" +
                      summary + "\"");
}

// Printing.

void MainWindow::OnPrint() {
    // displayArea describes the view without rotation, so the view is turned back first and the
    // area offered for printing matches what the user sees.
    m_view.setRotation(0);
    // Clears what an earlier print may have left before the new job is filled in.
    m_job = {};
    m_job.drawing = drawing();
    m_job.displayArea = m_view.displayArea();
    m_job.layoutArea = drawing()->getLayoutArea();
    m_job.hasLayout = true;
    m_job.hostWindow = this;
    // The manager works on m_job itself, not on a separate result: later changes to m_job reach
    // the dialog, and the area chosen there is read back from it.
    if (initPrintManager(&m_job) == TqUI::kOk)
        runPrintDialog();
}

void MainWindow::OnPrintAreaChanged(WPARAM isWindow, LPARAM) {
    // The area is copied into the view, so the frame does not depend on m_job afterwards. With no
    // window chosen, or no area yet, the frame is removed.
    m_view.setMarkedArea(isWindow && m_job.selectedArea ? std::optional(*m_job.selectedArea) : std::nullopt);
}

// Shows the dialog once for each round. If the user asks to pick a window, it returns to the
// message loop and the pick's callback calls it again; any other result ends the job.
void MainWindow::runPrintDialog() {
    const int result = showPrintManager();
    if (result == TqUI::kPickWindow) {
        m_status.show("Drag round what you want to print. Escape goes back.");
        m_view.pickWindow([this](std::optional<DrawingArea> picked) {
            // A cancelled pick keeps the former window area, and the flag below keeps its value
            // too. A successful pick replaces the area and clears the flag.
            m_job.windowArea = picked.value_or(m_job.windowArea);
            m_job.windowAreaUnset &= !picked;
            m_status.show("");
            runPrintDialog();
        });
        // Leaves without the cleanup below, since the manager and m_job are needed again after the
        // pick.
        return;
    }
    if (result == TqUI::kOk)
        printJob();
    // Reached after printing and after cancelling alike. The manager goes before m_job is cleared,
    // because it was given the address of that job.
    releasePrintManager();
    m_job = {};
    m_view.setMarkedArea(std::nullopt);
}

void MainWindow::printJob() {
    CString outputFile;
    // Backing out of the file dialog prints and records nothing; runPrintDialog still cleans up.
    // An empty outputFile sends the job to the printer.
    if (m_job.printToFile) {
        CFileDialog dialog(CFileDialog::Mode::save, "prn", nullptr, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY,
                           "Printer files (*.prn)|*.prn||", this);
        if (dialog.DoModal() != IDOK)
            return;
        outputFile = dialog.GetPathName();
    }
    const bool printed = m_printer.print(m_document, m_job, outputFile);
    // The report's path is shown after a failure as well, because Printer records both outcomes.
    m_status.show((printed ? "Printed. Report: " : "Nothing was printed. Report: ") + Printer::reportPath());
}

// The view.

void MainWindow::OnNextLayout() {
    const int next = drawing()->getCurrentLayout() + 1;
    // Wraps round: with three layouts, 2 is followed by 0.
    drawing()->setCurrentLayout(next < drawing()->getLayoutCount() ? next : 0);
    m_document.changed();
    m_status.show("Layout: " + m_document.layoutName());
}

void MainWindow::OnViewpoint() {
    if (showSetViewportDialog(drawing()) == TqUI::kOk)
        m_document.changed();
}

void MainWindow::OnRotate() {
    // The dialog starts from 0 rather than from the present angle, and the result replaces that
    // angle.
    if (double degrees = 0; showSetRotateViewDialog(&degrees) == TqUI::kOk)
        m_view.setRotation(degrees);
}

void MainWindow::OnBackground() {
    // SelectColor does not work in COLORREF values, so the background is converted on the way in
    // and the result on the way out.
    m_view.setBackground(GetColorIndex(SelectColor(GetTrueColorIndex(m_view.background()))));
}

// The drawing.

void MainWindow::OnLayers() {
    if (showLayerManager(drawing()) == TqUI::kOk)
        m_document.changed();
}

void MainWindow::OnLinetypes() {
    if (showLTypeManager(drawing()) == TqUI::kOk)
        m_document.changed();
}

void MainWindow::OnAllLayersOn() {
    // No layers are named, so every layer counts as one of the others and is turned on.
    setLayerState(drawing(), nullptr, 0, TqUI::kOtherLayersOn);
    m_document.changed();
}

void MainWindow::OnPointStyle() {
    // The dialog edits the members directly, so the next call starts from the values last set.
    if (showSetPointDialog(&m_pointMode, &m_pointSize) == TqUI::kOk)
        m_status.show(CString::Format("Point mode %d, size %g", m_pointMode, m_pointSize));
}

void MainWindow::OnUnits() {
    if (showSetUnitDialog(drawing()) == TqUI::kOk)
        m_status.show(CString::Format("Unit type %d, precision %d", drawing()->getLinearUnits(),
                                      drawing()->getLinearPrecision()));
}

void MainWindow::OnSummary() {
    showSummaryInfo(drawing());
}

void MainWindow::OnMissingFiles() {
    showNeededResource();
}

// Options.

void MainWindow::OnPlotStyle() {
    PlotStyleSettings style;
    // The result may be ignored: with nothing stored yet, the style holds its defaults and the
    // dialog starts from those. Printing loads the style from this same key, so a saved change
    // applies from the next print.
    loadPlotStyleDialogFromRegistry(kPlotStyleKey, &style);
    if (showPlotStyleDialog(&style.usePlotStyle, &style.usePenSet, &style.modelSpaceOnly,
                            &style.scaleLineWeight, &style.lineWeightScale, &style.colorMode, 0,
                            &style.minPenWidth, &style.bkColor, &style.bkColorForAllLayouts))
        m_status.show(savePlotStyleToRegistry(kPlotStyleKey, &style) ? "The plot style is saved."
                                                                     : "The plot style could not be saved.");
}

void MainWindow::OnPenSets() {
    // This pen set is global, and printing takes its pen widths from the same one.
    if (showSetPenDialog() == TqUI::kOk)
        m_status.show("Pen set: " + TqUI::g_printPenSet.getCurPenWidthColorName());
}

void MainWindow::OnPaperSizes() {
    if (showResetPageDlg())
        m_status.show(
            CString::Format("%d paper sizes, starting with %s", getResetPageCount(), getResetPageName(0)));
}

void MainWindow::OnSearchPaths() {
    // No result is checked here: the manager gets this window, and a change arrives as
    // WM_SEARCH_PATHS_CHANGED, handled by OnSearchPathsChanged.
    showSearchManager(this);
}

void MainWindow::OnSearchPathsChanged() {
    // Fonts are replaced before the change is announced, so that a redraw already finds the new
    // ones.
    replaceFont(drawing());
    m_document.changed();
    m_status.show(CString::Format("Search directories: %zu", TqUI::g_searchPaths.getPaths().size()));
}

void MainWindow::OnLanguage() {
    CFileDialog dialog(CFileDialog::Mode::open, "lan", besideProgram("english.lan"),
                       OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "Language files (*.lan)|*.lan||", this);
    if (dialog.DoModal() == IDOK)
        m_status.show((InitLanguageDLL(dialog.GetPathName()) ? "The dialogs now use " : "Could not read ") +
                      dialog.GetPathName());
}

// Conversion options.

void MainWindow::OnWizard() {
    Wizard(*this).DoModal();
}

// Offers the open file as a batch of one. The library answers with an object of its own, which
// Released gives back on every way out; it is null when nothing was chosen.
void MainWindow::OnSelectLayouts() {
    AdvancedExportParam batch;
    ExportDrawing& entry = batch.addTailOrThrow();
    entry.setPath(fx::toWide(m_document.path().View()).c_str());
    entry.setBookmark("Open drawing");
    bool useLayerRules = false;
    const Released<AdvancedExportParam, releaseAdvancedExportParam> chosen(
        createAdvancedExportParam(&batch, true, &useLayerRules));
    if (!chosen)
        return;
    CString names;
    // The batch had a single entry, so index 0 is the open drawing.
    for (const ExportLayout& layout : chosen->getAt(0)->layouts)
        if (layout.selected)
            names += (names.IsEmpty() ? "" : ", ") + CString(layout.name);
    // With no layout marked as selected, the message says "all".
    m_status.show("Layouts to convert: " + (names.IsEmpty() ? "all" : names));
}

void MainWindow::OnLayerRules() {
    // Null when the dialog yields no rules, and then the drawing is left alone. Otherwise the
    // rules are applied at once and released at the end of the block.
    if (const Released<LayerOptions, deleteLayerOptions> rules{showLayerOptionsDlg(true)}) {
        runLayerOptions(rules.get(), drawing());
        m_document.changed();
    }
}

void MainWindow::OnPdfSettings() {
    const Released<TqUI::IPdfInfo, releasePdfInfo> info(createPdfInfo());
    // Loaded before the dialog opens so that it shows the stored settings, and written back only
    // if the user accepts.
    info->loadFromRegistry(kRegistryRoot);
    if (showPdfInfoDlg(info.get()))
        m_status.show(info->saveToRegistry(kRegistryRoot) ? "The PDF settings are saved."
                                                          : "The PDF settings could not be saved.");
}

void MainWindow::OnHistory() {
    // The same subfolder that Printer writes its logs to, so prints turn up in the history.
    showLog(kLogSubfolder);
}

void MainWindow::OnAbout() {
    showAbout();
}
