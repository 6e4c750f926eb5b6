#include "conversion/layer_op_dialog.h"

#include "controls/dialog_texts.h"
#include "controls/window_dpi.h"
#include "conversion/layer_pattern.h"
#include "resources/conversion_ids.h"

#include <tqui/language.h>

#include <algorithm>

namespace {

/// Posted by the dialog to itself, with the row whose text was refused.
constexpr UINT kEditAgain = WM_APP;

} // namespace

CLayerOpDialog::CLayerOpDialog(CWnd* parent) : CDialog(IDD_LAYER_RULES, parent) {}

const fx::MessageMap& CLayerOpDialog::GetMessageMap() const {
    static const fx::MessageMap map{
        CDialog::GetMessageMap(),
        {
            fx::onCommand<&CLayerOpDialog::OnAdd>(IDC_RULES_ADD),
            fx::onCommand<&CLayerOpDialog::OnRemove>(IDC_RULES_REMOVE),
            fx::onCommand<&CLayerOpDialog::OnClear>(IDC_RULES_CLEAR),
            fx::onNotify<&CLayerOpDialog::updateButtons>(LVN_ITEMCHANGED, IDC_RULES_LIST),
            fx::onNotify<&CLayerOpDialog::updateButtons>(NM_SETFOCUS, IDC_RULES_LIST),
            fx::onNotify<&CLayerOpDialog::OnBeginLabelEdit>(LVN_BEGINLABELEDITA, IDC_RULES_LIST),
            fx::onNotify<&CLayerOpDialog::OnEndLabelEdit>(LVN_ENDLABELEDITA, IDC_RULES_LIST),
            fx::onMessage<&CLayerOpDialog::OnEditAgain>(kEditAgain),
        },
    };
    return map;
}

void CLayerOpDialog::DoDataExchange(CDataExchange& exchange) {
    DDX_Control(exchange, IDC_RULES_USE_FOR_EACH, m_useForEach);
    DDX_Control(exchange, IDC_RULES_LIST, m_rules);
}

bool CLayerOpDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    m_refusing = m_cancelled = false;
    // The flag comes along also without rules: its box is hidden, so it only passes through.
    m_options = std::make_unique<LayerOptions>(readStoredLayerOptions());
    m_stored.remember(*m_options);
    m_useForEach.SetCheck(m_options->useForEach);

    m_rules.ModifyStyle(0, LVS_EDITLABELS);
    m_rules.AddExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);
    // As wide as the list, or as its heading where that is wider.
    insertColumn(
        m_rules, 0,
        ReadLanguageTextDLL("LOP_Layer", "Layer name: supports wildcard characters( such as: sp* or sp??? )"),
        0, dpiScaleOf(m_rules));
    fitLastColumn(m_rules);
    for (const LayerOptionItem& rule : m_options->items)
        appendRow(rule);
    updateButtons();
    return true;
}

void CLayerOpDialog::OnOK() {
    // The click itself ended an edit. A new row is still empty then, and would match every layer.
    if (m_refusing)
        return;
    LayerOptions edited{.items = {}, .useForEach = static_cast<bool>(m_useForEach.GetCheck())};
    for (int row = 0; row < m_rules.GetItemCount(); ++row)
        edited.items.push_back({m_rules.GetItemText(row), m_rules.GetCheck(row)});
    // Rules as they were read are stored already, also where the read skipped an incomplete one or found a
    // catch-all before others: rewriting them would move later rules into the places of those it skipped.
    m_stored.save(edited, [&](LayerOptions options) {
        // No rule behind a catch-all could ever decide.
        std::stable_partition(options.items.begin(), options.items.end(),
                              [](const LayerOptionItem& rule) { return rule.pattern.View() != kAnyLayer; });
        *m_options = options;
        return saveLayerOptionsToRegistry(options);
    });
    EndDialog(IDOK);
}

void CLayerOpDialog::OnCancel() {
    m_cancelled = true;
    CDialog::OnCancel();
}

void CLayerOpDialog::OnAdd() {
    const int row = appendRow({});
    m_rules.SetSelectionMark(row);
    updateButtons();
    editRow(row);
}

void CLayerOpDialog::OnRemove() {
    if (const int row = m_rules.GetSelectionMark(); row >= 0)
        deleteRow(row);
}

void CLayerOpDialog::OnClear() {
    m_rules.DeleteAllItems();
    updateButtons();
}

void CLayerOpDialog::OnBeginLabelEdit(const NMLVDISPINFOA& edit) {
    m_rules.SetEditText(m_rules.GetItemText(edit.item.iItem));
}

void CLayerOpDialog::OnEndLabelEdit(const NMLVDISPINFOA& edit) {
    // An edit also ends when its box loses the focus: to our own message, or because the dialog closes.
    if (m_refusing || m_cancelled)
        return;
    const int row = edit.item.iItem;
    const CString pattern = CString(edit.item.pszText).Trim();
    if (pattern.IsEmpty()) {
        if (m_rules.GetItemText(row).IsEmpty())
            deleteRow(row);
    } else if (!isValidLayerPattern(pattern.View())) {
        refuse(row, "The layer name ' " + pattern + " ' is invaild!");
    } else if (isUsedByAnotherRow(pattern, row)) {
        refuse(row, "The layer name ' " + pattern + " ' is used!");
    } else {
        m_rules.SetItemText(row, 0, pattern);
    }
}

void CLayerOpDialog::OnEditAgain(WPARAM row, LPARAM) {
    m_refusing = false;
    editRow(static_cast<int>(row));
}

int CLayerOpDialog::appendRow(const LayerOptionItem& rule) {
    const int row = m_rules.AppendItem(rule.pattern);
    m_rules.SetCheck(row, rule.on);
    return row;
}

void CLayerOpDialog::editRow(int row) {
    m_rules.SetFocus();
    m_rules.EditLabel(row);
}

void CLayerOpDialog::deleteRow(int row) {
    m_rules.DeleteItem(row);
    updateButtons();
}

bool CLayerOpDialog::isUsedByAnotherRow(const CString& pattern, int row) const {
    for (int other = 0; other < m_rules.GetItemCount(); ++other)
        if (other != row && pattern.EqualsNoCase(m_rules.GetItemText(other)))
            return true;
    return false;
}

void CLayerOpDialog::refuse(int row, const CString& message) {
    m_refusing = true;
    AfxMessageBox(message);
    // The list cannot begin an edit before it has finished with the last one.
    PostMessage(kEditAgain, row);
}

void CLayerOpDialog::updateButtons() {
    EnableDlgItems({IDC_RULES_REMOVE}, m_rules.GetSelectedCount() > 0);
    EnableDlgItems({IDC_RULES_CLEAR}, m_rules.GetItemCount() > 0);
}

LayerOptions* showLayerOptionsDlg(bool detach) {
    CLayerOpDialog dialog;
    return dialog.DoModal() == IDOK && detach ? dialog.takeOptions().release() : nullptr;
}
