/*
 * Lets the user choose a drawing's linear units and precision, working on copies that go back to
 * the drawing only after OK. The radio buttons set m_units and the combo box sets m_precision. The
 * combo box lists samples written in the current units, so each change of units fills it anew.
 */
#include "dialogs/units_set_dlg.h"

#include "controls/dialog_texts.h"
#include "resources/view_dialogs_ids.h"

#include <tqio/tqio.h>
#include <tqui/system_info.h>
#include <tqui/view_dialogs.h>

#include <algorithm>

namespace {

constexpr DialogText kTexts[] = {
    {kCaption, "UnitsDlgCaption", "Units"},
    {IDC_UNITS_GROUP, "UnitsDlgLinearUnitsGroup", "Linear Units"},
    {IDC_UNITS_ARCHITECTURAL, "UnitsDlgArchitectural", "&Architectural"},
    {IDC_UNITS_DECIMAL, "UnitsDlgDecimal", "&Decimal"},
    {IDC_UNITS_ENGINEERING, "UnitsDlgEngineering", "&Engineering"},
    {IDC_UNITS_FRACTIONAL, "UnitsDlgFractional", "&Fractional"},
    {IDC_UNITS_SCIENTIFIC, "UnitsDlgScientific", "&Scientific"},
    {IDC_UNITS_PRECISION_LABEL, "UnitsDlgPrecision", "&Precision"},
    kOkText,
    kCancelText,
};

struct UnitsButton {
    int id;
    LinearUnits units;
};

constexpr UnitsButton kButtons[] = {
    {IDC_UNITS_ARCHITECTURAL, LinearUnits::architectural}, {IDC_UNITS_DECIMAL, LinearUnits::decimal},
    {IDC_UNITS_ENGINEERING, LinearUnits::engineering},     {IDC_UNITS_FRACTIONAL, LinearUnits::fractional},
    {IDC_UNITS_SCIENTIFIC, LinearUnits::scientific},
};

// Units without a button show as decimal. Only the button falls back; m_units keeps its value, and
// OK without a click writes it back unchanged.
int buttonOf(LinearUnits units) {
    const auto found = std::ranges::find(kButtons, units, &UnitsButton::units);
    return found == std::end(kButtons) ? IDC_UNITS_DECIMAL : found->id;
}

} // namespace

int showSetUnitDialog(CDrawing* drawing) {
    if (!drawing)
        return TqUI::kCancelled;
    CUnitsSetDlg dialog;
    dialog.m_units = LinearUnits{drawing->getLinearUnits()};
    dialog.m_precision = drawing->getLinearPrecision();
    if (dialog.DoModal() != IDOK)
        return TqUI::kCancelled;
    drawing->setLinearUnits(static_cast<int>(dialog.m_units));
    drawing->setLinearPrecision(dialog.m_precision);
    return TqUI::kOk;
}

CUnitsSetDlg::CUnitsSetDlg(CWnd* parent) : CDialog(IDD_UNITS, parent) {}

const fx::MessageMap& CUnitsSetDlg::GetMessageMap() const {
    // The range covers all ids from the first radio button to the last, so the five must stay
    // together, with no other control's id among them. CheckRadioButton relies on the same range.
    static const fx::MessageMap map{
        CDialog::GetMessageMap(),
        {
            fx::onCommandRange<&CUnitsSetDlg::OnUnits>(IDC_UNITS_ARCHITECTURAL, IDC_UNITS_SCIENTIFIC),
            fx::onControl<&CUnitsSetDlg::OnPrecision>(CBN_SELCHANGE, IDC_UNITS_PRECISION),
        },
    };
    return map;
}

void CUnitsSetDlg::DoDataExchange(CDataExchange& exchange) {
    DDX_Control(exchange, IDC_UNITS_PRECISION, m_precisions);
}

bool CUnitsSetDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CheckRadioButton(IDC_UNITS_ARCHITECTURAL, IDC_UNITS_SCIENTIFIC, buttonOf(m_units));
    fillPrecisions();
    applyTexts(*this, kTexts);
    return true;
}

void CUnitsSetDlg::OnUnits(UINT) {
    // Asks the buttons themselves which one is checked, so the id in the message is not needed.
    for (const auto& [id, units] : kButtons)
        if (IsDlgButtonChecked(id))
            m_units = units;
    fillPrecisions();
}

void CUnitsSetDlg::OnPrecision() {
    // The row number is the precision itself: picking the third sample stores 2.
    m_precision = static_cast<int16_t>(m_precisions.GetCurSel());
}

void CUnitsSetDlg::fillPrecisions() {
    m_precisions.SetItems(precisionSamples(m_units, TqUI::g_systemInfo.getDecimalSep()));
    // New items come without a selection, so it is set again from m_precision, which thus carries
    // over to other units. Selecting by code sends no CBN_SELCHANGE, so a precision beyond the
    // last row shows as no selection and is not overwritten.
    m_precisions.SetCurSel(m_precision);
}
