/*
 * Lets a user edit a list of watermarks beside a preview, and writes the list to the registry on
 * OK. The list box and m_watermarks are matched by index, so a handler that changes one makes the
 * same change in the other, then refreshes the buttons and the preview. The preview draws through
 * drawAll, as the host does for a device. Edits go straight into the list in memory, and Cancel
 * does not undo them there.
 */
#include "watermark/watermark_list_dlg.h"

#include "controls/dialog_texts.h"
#include "resources/watermark_ids.h"
#include "watermark/watermark_dlg.h"

#include <fx/common_dialogs.h>

namespace {

constexpr DialogText kTexts[] = {
    {kCaption, "WM_MainCaption", "Watermark manager"},
    {IDOK, "WM_OK", "Ok"},
    {IDCANCEL, "WM_CANCEL", "Cancel"},
    {IDC_WMLIST_NEW, "WM_ADD", "New"},
    {IDC_WMLIST_MODIFY, "WM_MOD", "Modify"},
    {IDC_WMLIST_DELETE, "WM_DEL", "Delete"},
    {IDC_WMLIST_NAMES_LABEL, "WM_LIST", "Watermark object(s)"},
    {IDC_WMLIST_PAGE_SIZE_LABEL, "WM_PRESIZE", "Size of the preview page:"},
};

/// The path that the user chose, or nothing.
std::optional<CString> askForWmkFile(CWnd& parent, CFileDialog::Mode mode, DWORD flags) {
    const CString kind = ReadLanguageTextDLL("ExportWaterMarkFileName", "KORVANE Water Mark file(*.wmk)");
    // Just the label comes from the language file; the pattern is joined on here, so a translation
    // cannot change which files are listed.
    CFileDialog dialog(mode, "*.wmk", nullptr, flags | OFN_HIDEREADONLY | OFN_ENABLESIZING, kind + "|*.wmk||",
                       &parent);
    return dialog.DoModal() == IDOK ? std::optional(dialog.GetPathName()) : std::nullopt;
}

} // namespace

CWatermarkListDlg::CWatermarkListDlg(CWnd* parent) : CDialog(IDD_WATERMARK_MANAGER, parent) {}

const fx::MessageMap& CWatermarkListDlg::GetMessageMap() const {
    using Self = CWatermarkListDlg;
    // Built at the first call and shared by all managers, which works because it holds member
    // functions and no object. A double click on a name takes the same path as the Modify button.
    static const fx::MessageMap map{
        CDialog::GetMessageMap(),
        {
            fx::onCommand<&Self::OnNew>(IDC_WMLIST_NEW),
            fx::onCommand<&Self::OnModify>(IDC_WMLIST_MODIFY),
            fx::onCommand<&Self::OnDelete>(IDC_WMLIST_DELETE),
            fx::onCommand<&Self::OnSaveToFile>(IDC_WMLIST_SAVE),
            fx::onCommand<&Self::OnLoadFromFile>(IDC_WMLIST_LOAD),
            fx::onControl<&Self::OnModify>(LBN_DBLCLK, IDC_WMLIST_NAMES),
            fx::onControl<&Self::updateButtons>(LBN_SELCHANGE, IDC_WMLIST_NAMES),
            fx::onControl<&Self::OnPaperChosen>(CBN_SELCHANGE, IDC_WMLIST_PAGE_SIZE),
            fx::onControl<&Self::OnPageSizeTyped>(CBN_KILLFOCUS, IDC_WMLIST_PAGE_SIZE),
            fx::onControl<&Self::OnShowPageSize>(CBN_SELCHANGE, IDC_WMLIST_UNIT),
            fx::onMessage<&Self::OnShowPageSize>(WM_SHOW_PAGE_SIZE),
        },
    };
    return map;
}

void CWatermarkListDlg::DoDataExchange(CDataExchange& exchange) {
    m_pageControls.exchangeControls(exchange, IDC_WMLIST_PAGE_SIZE, IDC_WMLIST_UNIT);
    DDX_Control(exchange, IDC_WMLIST_NAMES, m_nameList);
    DDX_Control(exchange, IDC_WMLIST_PREVIEW, m_preview);
}

bool CWatermarkListDlg::OnInitDialog() {
    // The base class comes first, as the steps below use controls that DoDataExchange binds.
    CDialog::OnInitDialog();
    applyTexts(*this, kTexts);
    ShowDlgItems({IDC_WMLIST_SPARE1, IDC_WMLIST_SPARE2}, false);
    m_preview.initialize();
    m_pageControls.initialize(m_unit);
    // Comes last because it also shows the page size and draws the preview, which the two lines
    // above have set up.
    showList();
    return true;
}

void CWatermarkListDlg::OnOK() {
    saveToRegistry();
    CDialog::OnOK();
}

void CWatermarkListDlg::OnNew() {
    // The watermark joins the list before it is confirmed, and the editor works on it in place.
    // After a cancel it is still the tail, so removeTail takes away just this one.
    CWaterMark* const mark = m_watermarks.addTail();
    if (!mark)
        return;
    // The new watermark takes the preview's page as its reference page. Lengths are in points, so
    // the initial 1224 by 792 makes it 17 by 11 inches.
    mark->PageWidth = m_pageSize.width;
    mark->PageHeight = m_pageSize.height;
    mark->Unit = m_unit;
    if (edit(*mark))
        m_nameList.AddString(mark->Name);
    else
        m_watermarks.removeTail();
    updateButtons();
    drawPreview();
}

void CWatermarkListDlg::OnModify() {
    const int index = m_nameList.GetCurSel();
    // With no row selected GetCurSel gives LB_ERR, which is -1; a null result from getAt ends the
    // handler.
    CWaterMark* const mark = m_watermarks.getAt(index);
    if (!mark)
        return;
    // The editor changes the watermark itself, so a cancel needs this copy to go back to.
    CWaterMark backup;
    backup = *mark;
    if (edit(*mark)) {
        // InsertString keeps the row at its index, where the watermark is in the list too. With
        // index 2 the old row moves to 3 and is deleted there.
        m_nameList.InsertString(index, mark->Name);
        m_nameList.DeleteString(index + 1);
    } else {
        *mark = backup;
        // The outline has to fit the restored settings before the preview is drawn again.
        mark->buildOutline();
    }
    updateButtons();
    drawPreview();
}

void CWatermarkListDlg::OnDelete() {
    const int index = m_nameList.GetCurSel();
    // The index is tested first, so no question appears when nothing is selected.
    if (index < 0 || !askYesNo({"WM_IFDEL", "Are you sure to delete the item ?"}))
        return;
    m_watermarks.removeAt(index);
    m_nameList.DeleteString(index);
    updateButtons();
    drawPreview();
}

void CWatermarkListDlg::OnSaveToFile() {
    const auto path =
        askForWmkFile(*this, CFileDialog::Mode::save, OFN_OVERWRITEPROMPT | OFN_NOREADONLYRETURN);
    if (path && !writeWmkFile(*path))
        showSaveFailure(*path);
}

void CWatermarkListDlg::OnLoadFromFile() {
    const auto path = askForWmkFile(*this, CFileDialog::Mode::open, OFN_FILEMUSTEXIST);
    if (!path)
        return;
    // A file that gives no watermark leaves the list as it was; a cut one still gives the whole ones it
    // holds.
    WaterMarkList loaded;
    // Both outcomes can come together: a file of three records that is cut in the last gives the
    // message and then a list of two.
    const bool read = readWaterMarksFromFile(loaded, *path);
    if (!read)
        AfxMessageBox("Loading file failed: " + *path);
    if (!loaded.isEmpty())
        m_watermarks = std::move(loaded);
    showList();
}

// The new size is shown by a posted message, because a combo box sends CBN_SELCHANGE before it has
// put the chosen text into its edit field, and would then write over what was set here.
void CWatermarkListDlg::OnPaperChosen() {
    if (m_pageControls.takePaper(m_pageSize))
        PostMessage(WM_SHOW_PAGE_SIZE);
}

void CWatermarkListDlg::OnPageSizeTyped() {
    m_pageControls.takeTypedSize(m_pageSize, m_unit);
    drawPreview();
}

void CWatermarkListDlg::OnShowPageSize() {
    m_pageControls.show(m_pageSize, m_unit);
    drawPreview();
}

bool CWatermarkListDlg::edit(CWaterMark& mark) {
    // On false the watermark may hold changes already, so the caller has to undo them.
    return CWaterMarkDlg(this, mark).DoModal() == IDOK;
}

void CWatermarkListDlg::showList() {
    // Emptying the box also drops the selection, so updateButtons below disables Modify and
    // Delete.
    m_nameList.ResetContent();
    for (const CWaterMark& mark : m_watermarks)
        m_nameList.AddString(mark.Name);
    OnShowPageSize();
    updateButtons();
}

void CWatermarkListDlg::updateButtons() {
    // The state comes from the list box and not from m_watermarks, so rows must be changed before
    // this is called. With two rows and none selected, OK and Save are enabled while Modify and
    // Delete are not.
    EnableDlgItems({IDC_WMLIST_MODIFY, IDC_WMLIST_DELETE}, m_nameList.GetCurSel() >= 0);
    EnableDlgItems({IDOK, IDC_WMLIST_SAVE}, m_nameList.GetCount() > 0);
}

void CWatermarkListDlg::drawPreview() {
    // The preview supplies the device, the size and the scale; only the manager is bound here.
    m_preview.show(m_pageSize, std::bind_front(&CWatermarkListDlg::drawAll, this));
}
