#include "conversion/select_layout_and_view_dlg.h"

#include "controls/dialog_texts.h"
#include "controls/window_dpi.h"
#include "resources/conversion_ids.h"
#include "util/truncate.h"

#include <fx/menu.h>
#include <tqio/tqio.h>
#include <tqui/layer_options.h>

CSelectLayoutAndViewDlg* g_loadingExportDlg = nullptr;

namespace {

constexpr DialogText kTexts[] = {
    {kCaption, "LL_TITLE", "Select the supposed exported layout and layer"},
    {IDOK, "LL_OK", "Ok"},
    {IDCANCEL, "LL_CANCEL", "Cancel"},
    {IDC_EXPORT_DRAWINGS_LABEL, "LL_DrawingList", "Drawing File(s) List"},
    {IDC_EXPORT_LAYOUTS_LABEL, "LL_LayoutList", "Layout(s) List"},
    {IDC_EXPORT_GROUP, "LL_LayoutGroup", "The Information of the drawing"},
    {IDC_EXPORT_HINT, "LL_Hint",
     "To view integrated graphies and set the layers which need to be exported, click the following button."},
    {IDC_EXPORT_LAYER_OPTIONS, "LL_LayerBtn", "Select Layer to export..."},
};

// Without bookmark mode, each list goes without its first column here.
constexpr ListColumn kDrawingColumns[] = {
    {"LL_Bookmark", "Book Mark", 150},
    {"LL_Filename", "File", 400},
};
constexpr ListColumn kLayoutColumns[] = {
    {"LL_Bookmark", "Book Mark", 120},
    {"LL_LayoutName", "Layout name", 400},
};
constexpr int kCheckColumnWidth = 20;
constexpr int kLayoutBookmarkColumn = 1;
constexpr int kLayoutNameColumn = 2;
constexpr int kMaxCellLength = 259;

/// In the order of the modes and of their commands.
constexpr LanguageText kModeTexts[] = {
    {"BatchModelSpace", "Model space only"},    {"BatchAllLayouts", "All layouts"},
    {"BatchCurrentLayout", "Current layout"},   {"BatchAllPaperSpace", "All paper spaces"},
    {"BatchUnselectAllLayout", "Unselect All"},
};

constexpr WORD kPreviewBitCount = 24;
constexpr COLORREF kNoDrawingColor = RGB(168, 168, 168);
constexpr COLORREF kNoPreviewColor = RGB(199, 199, 199);

CString cellText(const char* text) {
    return CString(text).Truncated(kMaxCellLength);
}

void editFocusedRow(CListCtrl& list) {
    if (const int row = list.GetNextItem(-1, LVNI_FOCUSED); row >= 0)
        list.EditLabel(row);
}

/// Ends the edit of a drawing's or a layout's bookmark. An empty or cancelled text changes nothing.
void applyBookmark(auto* record, CListCtrl& list, const LVITEMA& edited, int column) {
    const CString bookmark = CString(edited.pszText).Trim();
    if (!record || bookmark.IsEmpty())
        return;
    list.SetItemText(edited.iItem, column, cellText(edited.pszText));
    record->setBookmark(bookmark);
}

/// A drawing is usable without its picture, so no failure here is worth more than an empty canvas.
void fetchPreview(ExportDrawing& record) try {
    BYTE* image = nullptr;
    uint32_t size = 0;
    const fx::ScopeExit release([&image] {
        if (image)
            ppll(&image);
    });
    if (lpppw(record.path, &image, &size) && image && size > 0)
        record.setPreview(image, static_cast<int32_t>(size));
} catch (...) {
    record.setPreview(nullptr, 0);
}

} // namespace

CSelectLayoutAndViewDlg::CSelectLayoutAndViewDlg(CWnd* parent) : CDialog(IDD_EXPORT_SELECTION, parent) {
    g_loadingExportDlg = nullptr;
    registerProgressCallbacks();
    DWG_SetFileAboutFunc_2(nullptr, nullptr);
}

CSelectLayoutAndViewDlg::~CSelectLayoutAndViewDlg() {
    DWG_SetProgressCallBackFuns2(nullptr, nullptr, nullptr);
}

const fx::MessageMap& CSelectLayoutAndViewDlg::GetMessageMap() const {
    using Self = CSelectLayoutAndViewDlg;
    static const fx::MessageMap map{
        CDialog::GetMessageMap(),
        {
            fx::onCommand<&Self::OnUseLayerOptions>(IDC_EXPORT_USE_LAYER_OPTIONS),
            fx::onCommand<&Self::OnLayerOptions>(IDC_EXPORT_LAYER_OPTIONS),
            fx::onCommandRange<&Self::OnMode>(ID_EXPORT_FIRST_MODE, ID_EXPORT_LAST_MODE),
            fx::onNotify<&Self::OnDrawingChanged>(LVN_ITEMCHANGED, IDC_EXPORT_DRAWINGS),
            fx::onNotify<&Self::OnDrawingsRightClick>(NM_RCLICK, IDC_EXPORT_DRAWINGS),
            fx::onNotify<&Self::OnDrawingsKey>(LVN_KEYDOWN, IDC_EXPORT_DRAWINGS),
            fx::onNotify<&Self::OnBeginDrawingEdit>(LVN_BEGINLABELEDITA, IDC_EXPORT_DRAWINGS),
            fx::onNotify<&Self::OnEndDrawingEdit>(LVN_ENDLABELEDITA, IDC_EXPORT_DRAWINGS),
            fx::onNotify<&Self::OnLayoutsKey>(LVN_KEYDOWN, IDC_EXPORT_LAYOUTS),
            fx::onNotify<&Self::OnBeginLayoutEdit>(LVN_BEGINLABELEDITA, IDC_EXPORT_LAYOUTS),
            fx::onNotify<&Self::OnEndLayoutEdit>(LVN_ENDLABELEDITA, IDC_EXPORT_LAYOUTS),
        },
    };
    return map;
}

void CSelectLayoutAndViewDlg::DoDataExchange(CDataExchange& exchange) {
    DDX_Control(exchange, IDC_EXPORT_PROGRESS, m_progressBar);
    DDX_Control(exchange, IDC_EXPORT_PROGRESS_TEXT, m_progressText);
    DDX_Control(exchange, IDC_EXPORT_DRAWINGS, m_drawings);
    DDX_Control(exchange, IDC_EXPORT_LAYOUTS, m_layouts);
    DDX_Control(exchange, IDC_EXPORT_PREVIEW, m_preview);
    DDX_Check(exchange, IDC_EXPORT_USE_LAYER_OPTIONS, m_useLayerOptions);
}

bool CSelectLayoutAndViewDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_progressBar.SetRange(0, 100);
    showProgress(false);
    m_currentDrawing = -1;
    fillPreview(kNoDrawingColor);
    setUpLists();
    OnUseLayerOptions();
    showDrawings();
    applyTexts(*this, kTexts);
    return true;
}

void CSelectLayoutAndViewDlg::OnOK() {
    saveChecks();
    if (std::ranges::all_of(*m_list, &ExportDrawing::hasSelection))
        EndDialog(IDOK);
    else
        AfxMessageBox("Found empty selection, you should select at least one layout for each drawing !");
}

void CSelectLayoutAndViewDlg::OnUseLayerOptions() {
    UpdateData();
    EnableDlgItems({IDC_EXPORT_LAYER_OPTIONS}, m_useLayerOptions);
}

void CSelectLayoutAndViewDlg::OnLayerOptions() {
    showLayerOptionsDlg(false);
}

void CSelectLayoutAndViewDlg::OnDrawingChanged(const NMLISTVIEW& change) {
    // Filling in a cell is a change too, and must not open the drawing.
    if (fx::becameSelected(change))
        loadDrawing(change.iItem);
}

void CSelectLayoutAndViewDlg::OnDrawingsRightClick(const NMITEMACTIVATE& click) {
    CMenu menu = CMenu::Popup();
    for (UINT command = ID_EXPORT_FIRST_MODE; const LanguageText& text : kModeTexts)
        menu.Append(command++, text.lookUp());
    CMenu::Track(menu, m_drawings.ClientToScreen(click.ptAction), *this);
}

void CSelectLayoutAndViewDlg::OnMode(UINT command) {
    for (ExportDrawing& record : *m_list)
        record.setMode(TqUI::kSelectModelSpace + static_cast<int>(command - ID_EXPORT_FIRST_MODE));
    showLayouts();
}

void CSelectLayoutAndViewDlg::OnDrawingsKey(const NMLVKEYDOWN& key) {
    if (m_bookmarkMode && key.wVKey == VK_F2)
        editFocusedRow(m_drawings);
}

void CSelectLayoutAndViewDlg::OnLayoutsKey(const NMLVKEYDOWN& key) {
    if (m_bookmarkMode && key.wVKey == VK_F3)
        editFocusedRow(m_layouts);
}

void CSelectLayoutAndViewDlg::OnBeginDrawingEdit(const NMLVDISPINFOA& edit) {
    // The cell may show the bookmark cut short.
    if (const ExportDrawing* record = m_list->getAt(edit.item.iItem))
        m_drawings.SetEditText(record->bookmark);
}

void CSelectLayoutAndViewDlg::OnEndDrawingEdit(const NMLVDISPINFOA& edit) {
    applyBookmark(m_list->getAt(edit.item.iItem), m_drawings, edit.item, 0);
}

void CSelectLayoutAndViewDlg::OnBeginLayoutEdit(const NMLVDISPINFOA& edit) {
    // A list edits only its first column, which here holds nothing but the check box.
    if (const ExportLayout* layout = layoutAt(edit.item.iItem))
        m_layouts.SetEditText(layout->bookmark);
}

void CSelectLayoutAndViewDlg::OnEndLayoutEdit(const NMLVDISPINFOA& edit) {
    applyBookmark(layoutAt(edit.item.iItem), m_layouts, edit.item, kLayoutBookmarkColumn);
}

void CSelectLayoutAndViewDlg::setUpLists() {
    if (m_bookmarkMode) {
        m_drawings.ModifyStyle(0, LVS_EDITLABELS);
        m_layouts.ModifyStyle(0, LVS_EDITLABELS);
    }
    m_drawings.AddExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_INFOTIP);
    m_layouts.AddExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_INFOTIP | LVS_EX_CHECKBOXES);

    const size_t firstColumn = m_bookmarkMode ? 0 : 1;
    insertColumns(m_drawings, std::span(kDrawingColumns).subspan(firstColumn));
    insertColumn(m_layouts, 0, "", kCheckColumnWidth, dpiScaleOf(m_layouts));
    insertColumns(m_layouts, std::span(kLayoutColumns).subspan(firstColumn), 1);
    fitLastColumn(m_layouts);
}

void CSelectLayoutAndViewDlg::showDrawings() {
    for (const ExportDrawing& record : *m_list) {
        const CString path = cellText(g_U2A(record.path));
        if (m_bookmarkMode)
            m_drawings.SetItemText(m_drawings.AppendItem(cellText(record.bookmark)), 1, path);
        else
            m_drawings.AppendItem(path);
    }
}

void CSelectLayoutAndViewDlg::loadDrawing(int index) {
    ExportDrawing* record = m_list->getAt(index);
    if (!record || index == m_currentDrawing)
        return;
    // A clicked list takes the focus only after its selection has moved. The edit of a layout's bookmark has
    // to end now, while its drawing is still the current one.
    if (IsChild(m_layouts, GetFocus()))
        m_drawings.SetFocus();
    const CWaitCursor waiting;
    registerProgressCallbacks();
    saveChecks();
    m_currentDrawing = index;
    if ((record->layouts.isEmpty() || !record->loaded) && readLayouts(*record))
        fetchPreview(*record);
    showLayouts();
}

bool CSelectLayoutAndViewDlg::readLayouts(ExportDrawing& record) {
    const DrawingPtr drawing(CDrawing::CreateDrawing(CDrawing::kDrawingFile));
    record.loaded = true;
    if (!drawing || !record.path)
        return false;
    {
        const auto loading = fx::scopedValue(g_loadingExportDlg, this);
        const fx::ScopeExit hideProgress(progressHideCallback);
        if (drawing->open(record.path, 0) != CDrawing::kOpened)
            return false;
    }
    if (record.layouts.isEmpty()) {
        for (int index = 0; index < drawing->getLayoutCount(); ++index) {
            ExportLayout& layout = record.layouts.addTailOrThrow();
            layout.setName(drawing->getLayoutName(index));
            layout.setBookmark(layout.name);
        }
        record.currentLayout = drawing->getCurrentLayout();
        record.setMode(record.mode);
    }
    return true;
}

void CSelectLayoutAndViewDlg::saveChecks() {
    if (ExportDrawing* record = currentDrawing())
        for (int row = 0; ExportLayout & layout : record->layouts)
            layout.selected = m_layouts.GetCheck(row++);
}

void CSelectLayoutAndViewDlg::showLayouts() {
    const ExportDrawing* record = currentDrawing();
    if (!record)
        return;
    m_layouts.DeleteAllItems();
    showPreview(*record);
    for (const ExportLayout& layout : record->layouts) {
        const int row = m_layouts.AppendItem("");
        // A host may list layouts without bookmarks. Where the list shows no name of its own, one is needed.
        const bool hasBookmark = layout.bookmark && *layout.bookmark;
        m_layouts.SetItemText(row, kLayoutBookmarkColumn,
                              cellText(hasBookmark || m_bookmarkMode ? layout.bookmark : layout.name));
        if (m_bookmarkMode)
            m_layouts.SetItemText(row, kLayoutNameColumn, cellText(layout.name));
        m_layouts.SetCheck(row, layout.selected);
    }
    fitLastColumn(m_layouts);
}

void CSelectLayoutAndViewDlg::showPreview(const ExportDrawing& record) {
    if (!m_preview.ShowFileImage({record.preview, static_cast<size_t>(record.previewSize)}))
        fillPreview(kNoPreviewColor);
}

void CSelectLayoutAndViewDlg::fillPreview(COLORREF color) {
    // A new buffer, since the last picture's colour table may have no such grey.
    m_preview.CreateBuffer(kPreviewBitCount);
    m_preview.FillBuffer(color);
}

ExportLayout* CSelectLayoutAndViewDlg::layoutAt(int row) {
    ExportDrawing* record = currentDrawing();
    return record ? record->layouts.getAt(row) : nullptr;
}

// No messages are handled while a drawing opens, so the callbacks do their own redrawing.

void CSelectLayoutAndViewDlg::registerProgressCallbacks() {
    DWG_SetProgressCallBackFuns2(progressTextCallback, progressPercentCallback, progressHideCallback);
}

void CSelectLayoutAndViewDlg::progressTextCallback(const char* text) {
    if (auto* dialog = g_loadingExportDlg) {
        dialog->showProgress(true);
        dialog->m_progressText.SetWindowText(text);
        dialog->m_progressText.RedrawWindow();
        dialog->m_progressBar.RedrawWindow();
    }
}

void CSelectLayoutAndViewDlg::progressPercentCallback(double percent) {
    if (auto* dialog = g_loadingExportDlg) {
        dialog->m_progressBar.SetPos(truncateToInt(percent));
        dialog->m_progressBar.RedrawWindow();
    }
}

void CSelectLayoutAndViewDlg::progressHideCallback() {
    if (g_loadingExportDlg)
        g_loadingExportDlg->showProgress(false);
}

void CSelectLayoutAndViewDlg::showProgress(bool show) {
    ShowDlgItems({IDC_EXPORT_PROGRESS_TEXT, IDC_EXPORT_PROGRESS}, show);
}

AdvancedExportParam* createAdvancedExportParam(const AdvancedExportParam* batch, bool bookmarkMode,
                                               bool* useLayerOptions) {
    if (!batch || !useLayerOptions)
        return nullptr;
    CSelectLayoutAndViewDlg dialog;
    for (const ExportDrawing& record : *batch)
        dialog.m_list->addTailOrThrow().copyFrom(record);
    dialog.m_bookmarkMode = bookmarkMode;
    dialog.m_useLayerOptions = *useLayerOptions;
    if (dialog.DoModal() != IDOK)
        return nullptr;
    *useLayerOptions = dialog.m_useLayerOptions;
    return dialog.m_list.release();
}

void releaseAdvancedExportParam(AdvancedExportParam* chosen) {
    delete chosen;
}
