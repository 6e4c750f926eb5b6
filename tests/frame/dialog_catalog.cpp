#include "frame/dialog_catalog.h"

#include "controls/input_str_dlg.h"
#include "dialogs/load_linetype_dlg.h"
#include "dialogs/password_prompts.h"
#include "dialogs/replace_font_dlg.h"
#include "dialogs/sel_lan_dlg.h"
#include "printing/overwrite_question.h"
#include "printing/page_size_dlg.h"
#include "printing/pen_sets_im_export_dlg.h"
#include "printing/plot_style_dlg.h"
#include "printing/preview_dlg.h"
#include "printing/save_bmp_dlg.h"
#include "resources/color_picker_ids.h"
#include "resources/conversion_ids.h"
#include "resources/drawing_info_ids.h"
#include "resources/file_dialogs_ids.h"
#include "resources/language_chooser_ids.h"
#include "resources/layer_manager_ids.h"
#include "resources/paper_sizes_ids.h"
#include "resources/pens_ids.h"
#include "resources/print_ids.h"
#include "resources/prompts_ids.h"
#include "resources/save_raster_ids.h"
#include "resources/search_paths_ids.h"
#include "resources/view_dialogs_ids.h"
#include "resources/watermark_ids.h"
#include "support/fake_tqio.h"
#include "support/host_window.h"
#include "watermark/watermark_dlg.h"

#include <tqui/color.h>
#include <tqui/conversion_log.h>
#include <tqui/drawing_dialogs.h>
#include <tqui/export_selection.h>
#include <tqui/file_dialogs.h>
#include <tqui/layer_options.h>
#include <tqui/library.h>
#include <tqui/paper_sizes.h>
#include <tqui/pdf_info.h>
#include <tqui/pen_sets.h>
#include <tqui/print_job.h>
#include <tqui/search_paths.h>
#include <tqui/view_dialogs.h>
#include <tqui/watermark.h>
#include <tqui/wizard_pages.h>

namespace {

constexpr char kDrawingPath[] = "C:\\Drawings\\Floor plan.dwg";
constexpr DrawingArea kArea{{0, 0}, {10, 5}, 10, 5};

/// A template may be only a part of its dialog: a page of a property sheet, or a panel of a file dialog.
HWND templateWindow(HWND dialog) {
    for (HWND part = nullptr; (part = FindWindowExA(dialog, part, WC_DIALOG, nullptr));)
        if (IsWindowVisible(part))
            return part;
    return dialog;
}

/// For an action that runs one dialog.
auto modal(std::function<void()> action) {
    return [action](const Script& look) {
        runDialog(action, [&](Dialog& dialog) {
            Dialog shown(templateWindow(dialog.handle()));
            look(shown);
            SendMessageA(dialog.handle(), WM_COMMAND, IDCANCEL, 0);
        });
    };
}

/// For a dialog that works on a drawing.
auto overDrawing(std::function<void(CDrawing*)> action) {
    return modal([action] {
        FakeDrawing drawing;
        drawing.layers = {{"0"}, {"Walls", true, 1, "Dashed"}};
        drawing.linetypes = {{"Continuous", "Solid line"}, {"Dashed", "__ __ __"}};
        drawing.summary = {{1, "Floor plan"}};
        action(&drawing);
    });
}

auto wizardPage(const char* name) {
    return [name](const Script& look) {
        HostWindow wizard;
        const std::unique_ptr<IPage, void (*)(IPage*)> page(TqUI::createPage(name), TqUI::releasePage);
        CDialog& window = *page->pageWindow();
        window.Create(page->pageId(), &wizard);
        window.ShowWindow(SW_SHOW);
        Dialog shown(window);
        shown.settle();
        look(shown);
        window.DestroyWindow();
    };
}

void askForText() {
    CInputStrDlg dialog;
    dialog.m_label = "Name";
    dialog.DoModal();
}

void askToOverwrite() {
    TqUI::g_printPenSet.SaveColorSetsToName("AutoCAD-ink_pens");
    COverwriteQuestion().allows("AutoCAD-ink_pens");
}

void openDrawing() {
    CString path;
    showDwgOpenDialog(TRUE, "dwg", nullptr, OFN_NOCHANGEDIR, "Drawings|*.dwg||", nullptr, &path);
}

void askPassword() {
    char password[kPasswordBufferSize];
    runPasswordDialog(kDrawingPath, 0, password);
}

void askNewPassword() {
    CString password;
    runNewPasswordDialog("Password for the drawing:", kDrawingPath, &password);
}

void editSearchDirectories() {
    // A window to notify brings the Apply button.
    HostWindow host;
    showSearchManager(&host);
}

void askForFont() {
    CReplaceFontDlg dialog;
    dialog.m_missingFont = "stencil.shx";
    dialog.DoModal();
}

void listMissingFiles() {
    fakeTqIO().missingFiles = {L"stencil.shx"};
    showNeededResource();
}

void loadLinetypes(CDrawing* drawing) {
    CLoadLinetypeDlg dialog;
    dialog.m_drawing = drawing;
    dialog.DoModal();
}

void rotateView() {
    double degrees = 0;
    showSetRotateViewDialog(&degrees);
}

void choosePointStyle() {
    int mode = 0;
    double size = 1;
    showSetPointDialog(&mode, &size);
}

void print(CDrawing* drawing) {
    HostWindow host;
    PrintJobParams job{.drawing = drawing,
                       .windowArea = kArea,
                       .displayArea = kArea,
                       .layoutArea = kArea,
                       .hostWindow = &host};
    initPrintManager(&job);
    showPrintManager();
    releasePrintManager();
}

void preview(CDrawing* drawing) {
    const PreviewJob job{drawing, kArea, 240, {600, -600}, 0, {5100, 6600}, {150, 100}};
    CPreviewDlg(job).DoModal();
}

void editPlotStyle() {
    // With the background controls, which are hidden by default.
    CPlotStyleDlg({.bkColorForAllLayouts = PlotStyleSettings::kAllLayouts}, /*flags=*/0).DoModal();
}

void saveAsRaster() {
    CSaveBmpDlg dialog(CFileDialog::Mode::save, "bmp", nullptr, OFN_NOCHANGEDIR, "Bitmaps|*.bmp||");
    dialog.m_windowSize = {1000, 800};
    dialog.m_displayWidth = 10;
    dialog.m_displayHeight = 8;
    dialog.DoModal();
}

void editWatermark() {
    CWaterMark mark;
    CWaterMarkDlg(nullptr, mark).DoModal();
}

void selectLayouts() {
    AdvancedExportParam batch;
    batch.addTailOrThrow().setPath(fx::toWide(kDrawingPath).c_str());
    bool useLayerOptions = false;
    releaseAdvancedExportParam(createAdvancedExportParam(&batch, /*bookmarkMode=*/true, &useLayerOptions));
}

void editPdfInfo() {
    TqUI::IPdfInfo* info = createPdfInfo();
    showPdfInfoDlg(info);
    releasePdfInfo(info);
}

} // namespace

const std::vector<CatalogEntry>& dialogCatalog() {
    static const std::vector<CatalogEntry> catalog{
        {IDD_ABOUT, "about", modal(showAbout)},
        {IDD_INPUT_STRING, "text input", modal(askForText)},
        {IDD_INQUIRE, "question", modal(askToOverwrite)},
        {IDD_SELECT_COLOR, "colour picker", modal([] { SelectColor(30); })},
        {IDD_SELECT_LANGUAGE, "language chooser", modal([] { CSelLanDlg().DoModal(); })},
        {IDD_OPEN_PREVIEW, "open drawing", modal(openDrawing)},
        {IDD_PASSWORD, "password", modal(askPassword)},
        {IDD_NEW_PASSWORD, "new password", modal(askNewPassword)},
        {IDD_SEARCH_PATHS, "search directories", modal(editSearchDirectories)},
        {IDD_REPLACE_FONT, "font replacement", modal(askForFont)},
        {IDD_NEEDED_RESOURCE, "missing files", modal(listMissingFiles)},
        {IDD_SEARCH_TEXT, "file search", modal([] { searchDialog(nullptr, nullptr, nullptr, nullptr); })},
        {IDD_SUMMARY, "summary", overDrawing(showSummaryInfo)},
        {IDD_LAYER_PAGE, "layers", overDrawing(showLayerManager)},
        {IDD_LINETYPE_PAGE, "linetypes", overDrawing(showLTypeManager)},
        {IDD_LOAD_LINETYPE, "load linetypes", overDrawing(loadLinetypes)},
        {IDD_VIEWPOINT, "viewpoint", overDrawing(showSetViewportDialog)},
        {IDD_ROTATE_VIEW, "rotate view", modal(rotateView)},
        {IDD_POINT_STYLE, "point style", modal(choosePointStyle)},
        {IDD_UNITS, "units", overDrawing(showSetUnitDialog)},

        {IDD_PRINT, "print", overDrawing(print)},
        {IDD_PREVIEW, "print preview", overDrawing(preview)},
        {IDD_PLOT_STYLE, "plot style", modal(editPlotStyle)},
        {IDD_PEN_SETS, "pen sets", modal(showSetPenDialog)},
        {IDD_PEN_FILE, "pen-set file",
         modal([] { CPenSetsImExportDlg(CPenSetsImExportDlg::Mode::importing).DoModal(); })},
        {IDD_PAPER_SIZES, "paper sizes", modal(showResetPageDlg)},
        {IDD_PAGE_SIZE, "paper size", modal([] { CPageSizeDlg(nullptr, "New").DoModal(); })},
        {IDD_SAVE_RASTER, "save as raster", modal(saveAsRaster)},

        {IDD_WATERMARK_MANAGER, "watermark manager", modal([] { createWaterMarkSetting(/*show=*/true); })},
        {IDD_WATERMARK_EDITOR, "watermark editor", modal(editWatermark)},

        {IDD_EXPORT_SELECTION, "layout selection", modal(selectLayouts)},
        {IDD_LAYER_RULES, "layer rules", modal([] { showLayerOptionsDlg(/*detach=*/false); })},
        {IDD_PDF_INFO, "PDF settings", modal(editPdfInfo)},
        {IDD_LOG, "conversion log", modal([] { showLog("TqUITests"); })},
        {IDD_WIZARD_PDF_START, "wizard start", wizardPage("PdfStartPage")},
        {IDD_WIZARD_FILES, "wizard files", wizardPage("AddFilePage")},
        {IDD_WIZARD_PLOT_STYLE, "wizard plot style", wizardPage("PlotStylePage")},
        {IDD_WIZARD_PAPER, "wizard paper", wizardPage("SetPaperPage")},
        {IDD_WIZARD_CONVERT, "wizard convert", wizardPage("ConvertPage")},
    };
    return catalog;
}
