#include "dialogs/layer_page.h"

#include "controls/color_images.h"
#include "controls/dialog_texts.h"
#include "controls/window_dpi.h"
#include "dialogs/sel_color_dlg.h"
#include "resources/layer_manager_ids.h"
#include "util/color_index.h"

#include <tqio/tqio.h>

namespace {

enum Column { kNameColumn, kOnColumn, kColorColumn, kLinetypeColumn };

constexpr int kAllRows = -1;
constexpr UINT kSelectedAndFocused = LVIS_SELECTED | LVIS_FOCUSED;

/// The layer that every drawing has, and that keeps its name.
constexpr char kDefaultLayer[] = "0";
constexpr int kMaxNameLength = kLayerTextBufferSize - 1;

constexpr ListColumn kColumns[] = {
    {"LayerListViewName", "Name", 145},
    {"LayerListViewOn", "On", 60},
    {"LayerListViewColor", "Color", 90},
    {"LayerListViewLtype", "Linetype", 130},
};

constexpr DialogText kTexts[] = {
    {IDC_LAYER_PAGE_DETAILS, "LayerDetail", "Details"},
    {IDC_LAYER_PAGE_NAME_LABEL, "LayerName", "&Name"},
    {IDC_LAYER_PAGE_LINETYPE_LABEL, "LayerLtype", "&Linetype"},
    {IDC_LAYER_PAGE_COLOR, "LayerColor", "&Color"},
    {IDC_LAYER_PAGE_ON, "LayerOn", "&On"},
    {IDC_LAYER_PAGE_SELECT_ALL, "LayerSelAll", "Select &All"},
    {IDC_LAYER_PAGE_INVERSE, "LayerSelInverse", "&Inverse"},
};

constexpr LanguageText kOn{"LayerListViewOn", "On"};
constexpr LanguageText kOff{"LayerListViewOff", "Off"};
constexpr LanguageText kDuplicateName{"LayerListViewDuplicateLayer", "There has duplicate layer name!"};

void layerEnumCallback(int index, const char* name, bool on, int16_t colorIndex, COLORREF,
                       const char* linetype, void* page) {
    static_cast<CLayerPage*>(page)->addLayerRow(index, name, on, colorIndex, linetype);
}

void layerUpdateCallback(int index, char* name, bool* on, int16_t* colorIndex, COLORREF* color,
                         char* linetype, void* page) {
    static_cast<CLayerPage*>(page)->readLayerRow(index, name, on, colorIndex, color, linetype);
}

void linetypeComboCallback(int, const char* name, const char*, void* page) {
    static_cast<CLayerPage*>(page)->addLinetype(name);
}

/// Nothing when the colour stays as it is. No layer has the colour 0, so white stands in for it.
std::optional<int16_t> pickLayerColor(int16_t current) {
    constexpr int16_t kWhite = 7;
    const int16_t picked = selectColorIndex(current);
    const int16_t color = picked == 0 ? kWhite : picked;
    return color == current ? std::nullopt : std::optional(color);
}

bool changesSelection(const NMLISTVIEW& change) {
    return (change.uChanged & LVIF_STATE) && ((change.uNewState ^ change.uOldState) & LVIS_SELECTED);
}

} // namespace

CLayerPage::CLayerPage() : CPropertyPage(IDD_LAYER_PAGE) {}

const fx::MessageMap& CLayerPage::GetMessageMap() const {
    static const fx::MessageMap map{
        CPropertyPage::GetMessageMap(),
        {
            fx::onNotify<&CLayerPage::OnItemChanging>(LVN_ITEMCHANGING, IDC_LAYER_PAGE_LIST),
            fx::onNotify<&CLayerPage::OnItemChanged>(LVN_ITEMCHANGED, IDC_LAYER_PAGE_LIST),
            fx::onNotify<&CLayerPage::OnListClick>(NM_CLICK, IDC_LAYER_PAGE_LIST),
            fx::onNotify<&CLayerPage::OnEndLabelEdit>(LVN_ENDLABELEDITA, IDC_LAYER_PAGE_LIST),
            fx::onControl<&CLayerPage::renameSelectedLayer>(EN_KILLFOCUS, IDC_LAYER_PAGE_NAME),
            fx::onControl<&CLayerPage::OnLinetype>(CBN_SELCHANGE, IDC_LAYER_PAGE_LINETYPE),
            fx::onCommand<&CLayerPage::OnSwitch>(IDC_LAYER_PAGE_ON),
            fx::onCommand<&CLayerPage::OnColor>(IDC_LAYER_PAGE_COLOR),
            fx::onCommand<&CLayerPage::OnColor>(IDC_LAYER_PAGE_COLOR_PATCH),
            fx::onCommand<&CLayerPage::OnSelectAll>(IDC_LAYER_PAGE_SELECT_ALL),
            fx::onCommand<&CLayerPage::OnInverse>(IDC_LAYER_PAGE_INVERSE),
            fx::onMessage<&CLayerPage::OnDestroy>(WM_DESTROY),
        },
    };
    return map;
}

void CLayerPage::DoDataExchange(CDataExchange& exchange) {
    DDX_Control(exchange, IDC_LAYER_PAGE_ON, m_onCheck);
    DDX_Control(exchange, IDC_LAYER_PAGE_NAME, m_nameEdit);
    DDX_Control(exchange, IDC_LAYER_PAGE_LINETYPE, m_linetypeCombo);
    DDX_Control(exchange, IDC_LAYER_PAGE_LIST, m_list);
    DDX_Control(exchange, IDC_LAYER_PAGE_COLOR_PATCH, m_colorPatch);
}

bool CLayerPage::OnInitDialog() {
    const CWaitCursor wait;
    CPropertyPage::OnInitDialog();
    insertColumns(m_list, kColumns);
    m_images = createColorImageList(dpiScaleOf(m_list));
    m_list.SetSmallImageList(m_images);
    m_list.AddExtendedStyle(LVS_EX_SUBITEMIMAGES);
    changeRows([this] { m_drawing->enumLayers(layerEnumCallback, this); });
    refillLinetypeCombo();
    m_colorPatch.m_filled = true;
    applyTexts(*this, kTexts);
    return true;
}

void CLayerPage::OnOK() {
    m_drawing->updateLayers(layerUpdateCallback, this);
}

void CLayerPage::OnCancel() {
    // The edit is about to lose the focus, and a name that is being given up deserves no complaint.
    m_nameEdit.SetWindowText("");
}

bool CLayerPage::OnKillActive() {
    changeRows([this] { m_list.SetItemState(kAllRows, 0, LVIS_SELECTED); });
    return CPropertyPage::OnKillActive();
}

void CLayerPage::OnDestroy() {
    Default();
    m_list.SetSmallImageList(nullptr);
    m_images.Reset();
}

// The rows.

void CLayerPage::addLayerRow(int index, const char* name, bool on, int16_t colorIndex, const char* linetype) {
    // The list puts a row named beyond its end at the end, and refuses one named before its start.
    const int row = m_list.InsertItem(index, name);
    if (row < 0)
        return;
    setRowOn(row, on);
    setRowColor(row, colorIndex);
    m_list.SetItemText(row, kLinetypeColumn, linetype);
}

void CLayerPage::readLayerRow(int row, char* name, bool* on, int16_t* colorIndex, COLORREF* color,
                              char* linetype) const {
    if (row < 0 || row >= m_list.GetItemCount())
        return; // A layer that the host has added meanwhile, or that has no row.
    fx::copyText(name, kLayerTextBufferSize, m_list.GetItemText(row));
    fx::copyText(linetype, kLayerTextBufferSize, m_list.GetItemText(row, kLinetypeColumn));
    *on = isRowOn(row);
    *colorIndex = rowColor(row);
    if (isColorIndex(*colorIndex))
        *color = GetColorIndex(*colorIndex);
}

bool CLayerPage::isRowOn(int row) const {
    return m_list.GetItemImage(row, kOnColumn) == kBulbOnImage;
}

void CLayerPage::setRowOn(int row, bool on) {
    m_list.SetItem(row, kOnColumn, (on ? kOn : kOff).lookUp(), on ? kBulbOnImage : kBulbOffImage);
}

int16_t CLayerPage::rowColor(int row) const {
    const int image = m_list.GetItemImage(row, kColorColumn);
    return static_cast<int16_t>(image < kFirstSwatchImage ? m_list.GetItemData(row)
                                                          : colorIndexOfSwatch(image));
}

void CLayerPage::setRowColor(int row, int16_t colorIndex) {
    const bool hasImage = isColorIndex(colorIndex);
    // A colour outside the table has no image to hold it, so the row holds it.
    m_list.SetItemData(row, colorIndex);
    m_list.SetItem(row, kColorColumn, colorIndexName(colorIndex),
                   hasImage ? swatchImage(colorIndex) : I_IMAGENONE);
}

void CLayerPage::changeRows(const std::function<void()>& change) {
    // A button that is pressed by its mnemonic does not take the focus.
    leaveNameEdit();
    {
        const auto suspended = m_list.SuspendRedraw();
        const auto changing = fx::scopedValue(m_changingRows, true);
        change();
    }
    updateControlStates();
}

void CLayerPage::changeSelectedRows(const std::function<void(int row)>& change) {
    changeRows([&] {
        for (const int row : m_list.GetSelectedRows())
            change(row);
    });
}

// Renaming.

void CLayerPage::renameSelectedLayer() {
    // The message about a duplicate takes the focus from the edit, which leads here again.
    if (m_renaming)
        return;
    const auto renaming = fx::scopedValue(m_renaming, true);
    if (const int row = m_list.GetFirstSelected(); row >= 0)
        renameRow(row, m_nameEdit.GetWindowText());
}

void CLayerPage::leaveNameEdit() {
    if (isEditingName())
        m_list.SetFocus();
}

void CLayerPage::OnEndLabelEdit(const NMLVDISPINFOA& edit) {
    const int row = edit.item.iItem;
    // The click that ends the edit may have selected another row already.
    if (renameRow(row, edit.item.pszText) && m_list.IsSelected(row))
        m_nameEdit.SetWindowText(m_list.GetItemText(row));
}

bool CLayerPage::renameRow(int row, const CString& text) {
    const CString oldName = m_list.GetItemText(row);
    if (text.IsEmpty() || text == oldName || oldName == kDefaultLayer)
        return false;
    const CString name = text.Truncated(kMaxNameLength);
    for (int other = 0, count = m_list.GetItemCount(); other < count; ++other) {
        if (other != row && name.EqualsNoCase(m_list.GetItemText(other))) {
            showMessage(kDuplicateName);
            return false;
        }
    }
    m_list.SetItemText(row, kNameColumn, name);
    return true;
}

// The details.

void CLayerPage::refillLinetypeCombo() {
    m_linetypeCombo.ResetContent();
    m_drawing->enumLinetypes(linetypeComboCallback, this);
}

void CLayerPage::showRowInFields(int row) {
    m_nameEdit.SetWindowText(m_list.GetItemText(row));
    setCurrentColor(rowColor(row));
    if (const int item = m_linetypeCombo.FindStringExact(m_list.GetItemText(row, kLinetypeColumn)); item >= 0)
        m_linetypeCombo.SetCurSel(item);
    m_onCheck.SetCheck(isRowOn(row));
}

void CLayerPage::setCurrentColor(int16_t colorIndex) {
    m_currentColor = colorIndex;
    SetDlgItemText(IDC_LAYER_PAGE_COLOR_NAME, colorIndexName(colorIndex));
    m_colorPatch.m_color = GetColorIndex(colorIndex);
    m_colorPatch.Invalidate();
}

void CLayerPage::updateControlStates() {
    const int selected = m_list.GetSelectedCount();
    EnableDlgItems({IDC_LAYER_PAGE_NAME_LABEL, IDC_LAYER_PAGE_NAME},
                   selected == 1 && m_list.GetItemText(m_list.GetFirstSelected()) != kDefaultLayer);
    EnableDlgItems({IDC_LAYER_PAGE_LINETYPE_LABEL, IDC_LAYER_PAGE_LINETYPE, IDC_LAYER_PAGE_COLOR,
                    IDC_LAYER_PAGE_COLOR_PATCH, IDC_LAYER_PAGE_COLOR_NAME, IDC_LAYER_PAGE_ON},
                   selected > 0);
}

void CLayerPage::OnSwitch() {
    changeSelectedRows([this, on = m_onCheck.GetCheck()](int row) { setRowOn(row, on); });
}

void CLayerPage::OnLinetype() {
    const CString linetype = m_linetypeCombo.GetSelectedText();
    changeSelectedRows([&](int row) { m_list.SetItemText(row, kLinetypeColumn, linetype); });
}

void CLayerPage::OnColor() {
    if (const auto color = pickLayerColor(m_currentColor)) {
        setCurrentColor(*color);
        changeSelectedRows([&](int row) { setRowColor(row, *color); });
    }
}

// The selection.

void CLayerPage::OnItemChanging(const NMLISTVIEW& change) {
    // A clicked list takes the focus only after its selection has moved: too late for the name being typed.
    if (!m_changingRows && (change.uChanged & LVIF_STATE))
        leaveNameEdit();
}

void CLayerPage::OnItemChanged(const NMLISTVIEW& change) {
    if (m_changingRows)
        return;
    if (fx::becameSelected(change))
        showRowInFields(change.iItem);
    else if (changesSelection(change) && m_list.GetSelectedCount() == 1)
        showRowInFields(m_list.GetFirstSelected());
    updateControlStates();
}

void CLayerPage::OnListClick(const NMITEMACTIVATE& click) {
    const auto [row, column] = m_list.SubItemHitTest(click.ptAction);
    if (row < 0 || column == kNameColumn)
        return;
    if (column == kOnColumn) {
        setRowOn(row, !isRowOn(row));
        m_onCheck.SetCheck(isRowOn(row));
    } else if (column == kColorColumn) {
        if (const auto color = pickLayerColor(rowColor(row))) {
            setRowColor(row, *color);
            setCurrentColor(*color);
        }
    }
    m_list.SetItemState(row, kSelectedAndFocused, kSelectedAndFocused);
}

void CLayerPage::OnSelectAll() {
    changeRows([this] { m_list.SetItemState(kAllRows, LVIS_SELECTED, LVIS_SELECTED); });
    showLastSelectedRow();
}

void CLayerPage::OnInverse() {
    changeRows([this] {
        for (int row = 0, count = m_list.GetItemCount(); row < count; ++row)
            m_list.SetItemState(row, m_list.IsSelected(row) ? 0 : LVIS_SELECTED, kSelectedAndFocused);
    });
    showLastSelectedRow();
}

void CLayerPage::showLastSelectedRow() {
    const std::vector<int> rows = m_list.GetSelectedRows();
    if (rows.empty())
        return;
    m_list.SetItemState(rows.back(), LVIS_FOCUSED, LVIS_FOCUSED);
    showRowInFields(rows.back());
}
