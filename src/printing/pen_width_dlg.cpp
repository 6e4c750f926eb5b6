/*
 * Edits named sets of pens, a width and a destination colour for each colour index, in a list
 * whose row number is also the index into m_pens. Handlers change m_pens and the list together and
 * set m_modified; loadSet and saveSet carry the pens between m_pens, the shared g_penWidths and
 * the store under m_setName. Widths are held in inches and converted for showing and reading, so a
 * change of unit alters text but no pen. Before another set is chosen, created or imported,
 * askSaveIfModified offers to save the edits.
 */
#include "printing/pen_width_dlg.h"

#include "controls/color_images.h"
#include "controls/dialog_result.h"
#include "controls/dialog_texts.h"
#include "controls/input_str_dlg.h"
#include "controls/locale_exchange.h"
#include "controls/window_dpi.h"
#include "dialogs/sel_color_dlg.h"
#include "printing/overwrite_question.h"
#include "printing/pen_set_registry.h"
#include "printing/pen_set_store.h"
#include "printing/pen_set_transfer.h"
#include "printing/pen_sets_im_export_dlg.h"
#include "printing/plot_style_table.h"
#include "resources/pens_ids.h"
#include "settings/registry_root.h"
#include "util/color_index.h"
#include "util/number_text.h"
#include "util/units.h"

#include <fx/registry.h>

using TqUI::g_printPenSet;

namespace {

constexpr DialogText kTexts[] = {
    {kCaption, "PenWidthDlgCaption", "Pen Sets"},
    kOkText,
    kCancelText,
    {IDC_PEN_SETS_LABEL, "PenWidthSets", "Color sets"},
    {IDC_PEN_NEW_SET, "PenWidthSetsNew", "&New"},
    {IDC_PEN_DELETE_SET, "PenWidthSetsDel", "&Delete"},
    {IDC_PEN_COLOR_LABEL, "PenWidthColor", "Color"},
    {IDC_PEN_WIDTH_LABEL, "PenWidthWidth", "&Width"},
    {IDC_PEN_UNIT_GROUP, "PenWidthUnit", "Unit"},
    {IDC_PEN_INCH, "PenWidthInch", "&Inch"},
    {IDC_PEN_MILLIMETRE, "PenWidthmm", "&mm"},
    {IDC_PEN_DEST_COLOR, "PenWidthDestColor", "Des&tination Color"},
    {IDC_PEN_RESET, "PenWidthDefault", "&Reset"},
    {IDC_PEN_EXPORT, "PenWidthExport", "&Export..."},
    {IDC_PEN_IMPORT, "PenWidthImport", "Im&port..."},
    {IDC_PEN_MIN_WIDTH_LABEL, "MinValueOfWidth", "Minimum value of width"},
};

constexpr ListColumn kColumns[] = {
    {"PenWidthListViewColor", "Color Index", 95},
    {"PenWidthListViewWidth", "Width", 65},
    {"PenWidthListViewDestColor", "Destination Color Index", 160},
};
constexpr int kWidthColumn = 1;
constexpr int kDestinationColumn = 2;

constexpr LanguageText kColorVaries{"PenWidthColorVaries", "Color varies"};
constexpr LanguageText kInvalidNumber{"InvalidNumberMsg", "Invalid number!"};
constexpr LanguageText kSaveQuestion{"PenWidthSavePrmpt",
                                     "The pen sets have been modified, do you wanto to save it?"};
constexpr LanguageText kNewSetCaption{"PenWidthNewSetsTitle", "Input"};
constexpr LanguageText kNewSetLabel{"PenWidthNewSetsPrompt", "New Color Sets"};
constexpr LanguageText kLastSet{"PenWidthSetsWarining",
                                "there must be at least one sets!\nCan't delete this sets!"};
constexpr LanguageText kDeleteQuestion{"PenWidthSetsInquire", "Are you sure to delete this sets?"};

constexpr short kWidthDecimals = 4;
// A boolean despite its name: true stands for millimetres, false or a missing value for inches.
constexpr const char* kUnitValue = "unit";

CString settingsKey() {
    return g_registryRoot + "PenWidthSet";
}

} // namespace

CPenWidthDlg::CPenWidthDlg(CWnd* parent) : CDialog(IDD_PEN_SETS, parent) {
    m_widthEdit.SetCharFilter(0, FilterUnsignedDecimalChar);
}

const fx::MessageMap& CPenWidthDlg::GetMessageMap() const {
    static const fx::MessageMap map{
        CDialog::GetMessageMap(),
        {
            fx::onControl<&CPenWidthDlg::OnSetChanged>(CBN_SELCHANGE, IDC_PEN_SETS),
            fx::onCommand<&CPenWidthDlg::OnNewSet>(IDC_PEN_NEW_SET),
            fx::onCommand<&CPenWidthDlg::OnDeleteSet>(IDC_PEN_DELETE_SET),
            fx::onNotify<&CPenWidthDlg::OnListItemChanging>(LVN_ITEMCHANGING, IDC_PEN_LIST),
            fx::onNotify<&CPenWidthDlg::OnListItemChanged>(LVN_ITEMCHANGED, IDC_PEN_LIST),
            fx::onControl<&CPenWidthDlg::OnWidthKillFocus>(EN_KILLFOCUS, IDC_PEN_WIDTH),
            fx::onCommand<&CPenWidthDlg::OnUnitChanged>(IDC_PEN_INCH),
            fx::onCommand<&CPenWidthDlg::OnUnitChanged>(IDC_PEN_MILLIMETRE),
            fx::onCommand<&CPenWidthDlg::OnDestColor>(IDC_PEN_DEST_COLOR),
            fx::onCommand<&CPenWidthDlg::OnDestColor>(IDC_PEN_DEST_SWATCH),
            fx::onCommand<&CPenWidthDlg::OnReset>(IDC_PEN_RESET),
            fx::onCommand<&CPenWidthDlg::OnExport>(IDC_PEN_EXPORT),
            fx::onCommand<&CPenWidthDlg::OnImport>(IDC_PEN_IMPORT),
            fx::onMessage<&CPenWidthDlg::OnDestroy>(WM_DESTROY),
        },
    };
    return map;
}

void CPenWidthDlg::DoDataExchange(CDataExchange& exchange) {
    DDX_Control(exchange, IDC_PEN_COLOR_SWATCH, m_colorSwatch);
    DDX_Control(exchange, IDC_PEN_DEST_SWATCH, m_destSwatch);
    DDX_Control(exchange, IDC_PEN_SETS, m_sets);
    DDX_Control(exchange, IDC_PEN_WIDTH, m_widthEdit);
    DDX_Control(exchange, IDC_PEN_MIN_WIDTH, m_minWidthEdit);
    DDX_Control(exchange, IDC_PEN_LIST, m_list);
}

bool CPenWidthDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_pens = g_penWidths;
    m_minWidth = g_printPenSet.GetMinWidth();
    m_setName = g_currentPenSetName;
    // Pens of no stored set are not shown under the name of one: the editor shows the set stored as current.
    if (m_setName.IsEmpty())
        readCurrentPenSet(m_setName, m_minWidth, m_pens);
    m_modified = false;
    m_ignoreWidthEdit = false;
    // The unit has to be known before fillList, which formats the widths in it.
    chooseUnit(CRegKey::open(settingsKey()).readBool(kUnitValue).value_or(false));

    m_images = createColorImageList(dpiScaleOf(m_list));
    m_list.AddExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_SUBITEMIMAGES);
    m_list.SetSmallImageList(m_images);
    insertColumns(m_list, kColumns);
    fillList();
    listSets();
    setTexts();
    return true;
}

void CPenWidthDlg::OnOK() {
    // Enter in the width edit applies the width.
    if (m_widthEdit.HasFocus())
        return OnWidthKillFocus();

    // Checked before anything is stored: a text of "-1" leaves the registry, the pen sets and the
    // dialog as they were.
    const double minWidth = readMinWidth();
    if (minWidth < 0) {
        AfxMessageBox("Minimum width cann't less than 0.0");
        return GotoDlgCtrl(IDC_PEN_MIN_WIDTH);
    }
    m_minWidth = minWidth;
    CRegKey::create(settingsKey()).writeBool(kUnitValue, m_millimetres);
    g_printPenSet.SetMinWidth(m_minWidth);
    m_setName = m_sets.GetSelectedText();
    saveSet();
    EndDialog(IDOK);
}

void CPenWidthDlg::OnCancel() {
    // Raised before the base class closes the dialog, or a half-typed width could be parsed as the
    // edit loses the focus and bring up a message box.
    m_ignoreWidthEdit = true;
    CDialog::OnCancel();
}

void CPenWidthDlg::OnDestroy() {
    Default();
    // During the dialog's WM_DESTROY the list still exists. It is parted from the images first,
    // because a list view destroys the image list it holds unless it is told to share it, and
    // m_images owns this one.
    m_list.SetSmallImageList(nullptr);
    m_images.Reset();
}

void CPenWidthDlg::setTexts() {
    applyTexts(*this, kTexts);
}

// The pens.

void CPenWidthDlg::fillList() {
    const auto frozen = m_list.SuspendRedraw();
    m_list.DeleteAllItems();
    // Row, list text and colour index are the same number, so rows must be inserted in order and
    // the list left unsorted: handlers use a row directly as an index into m_pens.
    for (int row = 0; row < TqUI::kColorCount; ++row) {
        m_list.InsertItem(row, CString::Format("%d", row), swatchImage(row));
        m_list.SetItemText(row, kWidthColumn, widthText(m_pens[row].width));
        showDestination(row);
    }
    m_selectedRow = -1;
    enablePenControls(false);
    showLocaleDouble(m_minWidthEdit, inUnit(m_minWidth), kWidthDecimals);
}

void CPenWidthDlg::showDestination(int row) {
    const int index = m_pens[row].colorIndex;
    m_list.SetItem(row, kDestinationColumn, CString::Format("%d", index), swatchImage(index));
}

void CPenWidthDlg::showDestinationSwatch() {
    SetDlgItemText(IDC_PEN_DEST_NAME, colorIndexName(m_destColorIndex));
    m_destSwatch.SetBkColor(GetColorIndex(m_destColorIndex));
}

void CPenWidthDlg::showSelectedPen() {
    SetDlgItemText(IDC_PEN_COLOR_NAME, colorIndexName(m_selectedRow));
    m_colorSwatch.SetBkColor(GetColorIndex(static_cast<short>(m_selectedRow)));
    showLocaleDouble(m_widthEdit, inUnit(m_pens[m_selectedRow].width), kWidthDecimals);
    m_destColorIndex = m_pens[m_selectedRow].colorIndex;
    showDestinationSwatch();
}

void CPenWidthDlg::enablePenControls(bool enable) {
    EnableDlgItems({IDC_PEN_WIDTH_LABEL, IDC_PEN_WIDTH, IDC_PEN_DEST_COLOR, IDC_PEN_DEST_SWATCH}, enable);
}

// Runs while the old selection still stands. Moving the focus to the list sends EN_KILLFOCUS at
// once, so OnWidthKillFocus gives the typed width to the pens it was typed for before the
// selection moves on.
void CPenWidthDlg::OnListItemChanging() {
    // A clicked list takes the focus only after its selection has changed, too late for a width being typed.
    if (m_widthEdit.HasFocus() && !m_ignoreWidthEdit)
        m_list.SetFocus();
}

// With one row selected, its pen is shown. Adding rows keeps m_selectedRow and the width in the
// edit: after row 3 alone, adding row 5 leaves m_selectedRow at 3 while the colour name reads
// "Color varies".
void CPenWidthDlg::OnListItemChanged(const NMLISTVIEW& change) {
    const int selectedCount = m_list.GetSelectedCount();
    if (selectedCount == 0) {
        m_selectedRow = -1;
    } else if (fx::becameSelected(change) && selectedCount == 1) {
        m_selectedRow = m_list.GetFirstSelected();
        showSelectedPen();
    } else if (fx::becameSelected(change)) {
        SetDlgItemText(IDC_PEN_COLOR_NAME, kColorVaries.lookUp());
    }
    enablePenControls(selectedCount > 0);
}

void CPenWidthDlg::OnWidthKillFocus() {
    // The edit may still show the width of a row that was selected before the others, so only a width that
    // the user typed goes to the selected pens.
    if (m_ignoreWidthEdit || !m_widthEdit.GetModify())
        return;
    // A message box takes the focus and would bring this handler in again; the flag returns to its
    // former value at the end of the scope.
    const auto ignoring = fx::scopedValue(m_ignoreWidthEdit, true);
    const CString text = m_widthEdit.GetWindowText();
    const auto width = parseNumber(text);
    if (!width)
        m_widthEdit.SetWindowText("0");
    // Marks the text as dealt with, so that leaving the edit again applies nothing until the user
    // types.
    m_widthEdit.SetModify(false);
    m_widthEdit.SelectAll();
    if (!width)
        return showMessage(kInvalidNumber);

    // The list shows the text as typed, while the pen takes inches: in millimetres, 0.254 shows as
    // 0.254 and is stored as 0.01.
    for (const int row : m_list.GetSelectedRows()) {
        m_pens[row].width = toInches(*width);
        m_list.SetItemText(row, kWidthColumn, text);
    }
    m_modified = true;
}

void CPenWidthDlg::OnDestColor() {
    // A cancelled pick changes no pen.
    const auto picked = pickColorIndex(m_destColorIndex);
    if (!picked)
        return;
    m_destColorIndex = *picked;
    showDestinationSwatch();
    for (const int row : m_list.GetSelectedRows()) {
        m_pens[row].colorIndex = m_destColorIndex;
        showDestination(row);
    }
    m_modified = true;
}

void CPenWidthDlg::OnReset() {
    resetPens(m_pens);
    fillList();
    m_modified = true;
}

// The unit.

void CPenWidthDlg::chooseUnit(bool millimetres) {
    // Sets the flag and the buttons but no text, so a caller has to refresh the shown widths
    // afterwards, as OnInitDialog and importCtb do through fillList. Checking a button by code
    // sends no click, so OnUnitChanged does not run.
    m_millimetres = millimetres;
    CheckRadioButton(IDC_PEN_INCH, IDC_PEN_MILLIMETRE, millimetres ? IDC_PEN_MILLIMETRE : IDC_PEN_INCH);
}

double CPenWidthDlg::inUnit(double inches) const {
    return m_millimetres ? inches * kMillimetresPerInch : inches;
}

CString CPenWidthDlg::widthText(double inches) const {
    return formatLocaleDouble(inUnit(inches), kWidthDecimals);
}

double CPenWidthDlg::toInches(double width) const {
    return m_millimetres ? width / kMillimetresPerInch : width;
}

// Text that still matches m_minWidth returns the exact value, because the shown one is rounded. A
// minimum of 0.1 mm is 0.003937 inches and shows as 0.0039; read back from the text it would be
// 0.0991 mm after a change of unit.
double CPenWidthDlg::readMinWidth() const {
    if (showsLocaleDouble(m_minWidthEdit, inUnit(m_minWidth), kWidthDecimals))
        return m_minWidth;
    return toInches(leadingNumber(m_minWidthEdit.GetWindowText()));
}

void CPenWidthDlg::OnUnitChanged() {
    // A click on the button that is already chosen changes nothing; without this test the flag
    // below would flip away from the button.
    if (IsDlgButtonChecked(IDC_PEN_MILLIMETRE) == m_millimetres)
        return;
    // The text is still in the old unit, so it has to be read before the flag flips.
    m_minWidth = readMinWidth();
    m_millimetres = !m_millimetres;
    showLocaleDouble(m_minWidthEdit, inUnit(m_minWidth), kWidthDecimals);
    for (int row = 0; row < TqUI::kColorCount; ++row)
        m_list.SetItemText(row, kWidthColumn, widthText(m_pens[row].width));
    if (m_selectedRow >= 0)
        showLocaleDouble(m_widthEdit, inUnit(m_pens[m_selectedRow].width), kWidthDecimals);
}

// The sets.

void CPenWidthDlg::listSets() {
    m_sets.SetItems(allPenSetNames());
    selectSet(m_setName);
}

void CPenWidthDlg::selectSet(const CString& name) {
    const int position = m_sets.FindStringExact(name);
    // Selecting by code sends no CBN_SELCHANGE, so OnSetChanged does not run and the pens being
    // edited stay.
    m_sets.SetCurSel(position >= 0 ? position : m_sets.AddString(name));
    m_setName = name;
}

void CPenWidthDlg::loadSet() {
    g_printPenSet.ReadColorSets(m_pens.data(), m_setName);
    // The name goes with the pens, or after Cancel the next save would put them over the previous set.
    g_penWidths = m_pens;
    g_currentPenSetName = m_setName;
    fillList();
}

// The shared table is filled first, since SaveColorSetsToName is passed a name but no pens. Writes
// under m_setName, which a caller has to set beforehand.
void CPenWidthDlg::saveSet() {
    g_penWidths = m_pens;
    g_printPenSet.SaveColorSetsToName(m_setName);
}

void CPenWidthDlg::askSaveIfModified() {
    // The flag falls whatever the answer, so the same edits are not asked about twice. After a No
    // they stay in m_pens until something replaces them.
    if (std::exchange(m_modified, false) && askYesNo(kSaveQuestion))
        saveSet();
}

void CPenWidthDlg::OnSetChanged() {
    // The combo box already shows the new set, but m_setName still names the old one, and the
    // edits have to be saved under that.
    askSaveIfModified();
    m_setName = m_sets.GetSelectedText();
    loadSet();
}

void CPenWidthDlg::OnNewSet() {
    askSaveIfModified();
    CString name;
    if (showInputStringDialog(kNewSetCaption.lookUp(), kNewSetLabel.lookUp(), name) != TqUI::kOk ||
        name.IsEmpty())
        return;
    if (!isValidPenSetName(name))
        return showMessage(kParamError);
    if (!COverwriteQuestion().allows(name))
        return;
    // The new set starts with the pens now in the editor. The name has to be chosen first, as
    // saveSet writes under m_setName.
    selectSet(name);
    saveSet();
}

void CPenWidthDlg::OnDeleteSet() {
    if (m_sets.GetCount() <= 1)
        return showMessage(kLastSet);
    if (!askYesNo(kDeleteQuestion, MB_DEFBUTTON2))
        return;
    g_printPenSet.DeleteColorSets(m_setName);
    m_sets.DeleteString(m_sets.GetCurSel());
    m_sets.SetCurSel(0);
    OnSetChanged();
}

void CPenWidthDlg::OnExport() {
    CPenSetsImExportDlg dialog(CPenSetsImExportDlg::Mode::exporting, this);
    dialog.m_offeredNames = allPenSetNames();
    if (dialog.DoModal() == IDOK && !dialog.m_chosenNames.empty())
        exportPenSets(dialog.m_path, dialog.m_chosenNames);
}

void CPenWidthDlg::OnImport() {
    askSaveIfModified();
    CPenSetsImExportDlg dialog(CPenSetsImExportDlg::Mode::importing, this);
    if (dialog.DoModal() != IDOK || dialog.m_chosenNames.empty())
        return;
    if (isPlotStyleTable(dialog.m_path)) {
        importCtb(dialog.m_path);
    } else if (importPenSets(dialog.m_path, dialog.m_chosenNames)) {
        listSets();
        loadSet();
    }
}

void CPenWidthDlg::importCtb(const CString& path) {
    const CString name = penSetNameOfTable(path);
    if (!isValidPenSetName(name) || !readPlotStyleTable(path, ForegroundPen::asInTable, m_pens)) {
        AfxMessageBox(kPenFileError);
        return;
    }
    // The chosen unit takes effect in fillList below, which also shows the new pens. selectSet
    // comes before saveSet, so that the table is stored under its own name and not over the set
    // edited before.
    chooseUnit(/*millimetres=*/true);
    selectSet(name);
    saveSet();
    fillList();
}

int showSetPenDialog() {
    return resultCode(CPenWidthDlg().DoModal());
}
