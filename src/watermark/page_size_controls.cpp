/*
 * Keeps the page size box and the unit box in step with a size in points. List positions carry the
 * meaning: a position in the size box is a paper number, and one in the unit box is a LengthUnit
 * value. Choosing a paper changes the size and the selected unit but not the text, which show
 * writes afterwards.
 */
#include "watermark/page_size_controls.h"

#include "controls/dialog_texts.h"

#include <fx/data_exchange.h>
#include <tqui/paper_sizes.h>

namespace {

/// In the order of LengthUnit.
constexpr LanguageText kUnitNames[] = {{"WM_INCH", "Inch"}, {"WM_MM", "MM"}, {"WM_PIXEL", "Pixel"}};

} // namespace

void CPageSizeControls::exchangeControls(CDataExchange& exchange, int sizeId, int unitId) {
    DDX_Control(exchange, sizeId, m_sizeCombo);
    DDX_Control(exchange, unitId, m_unitCombo);
}

void CPageSizeControls::initialize(LengthUnit unit) {
    // takePaper uses the position in the list as the paper number, so the entries must stay in
    // this order.
    for (int paper = 0; paper < getResetPageCount(); ++paper)
        m_sizeCombo.AddString(getResetPageName(paper));
    setItems(m_unitCombo, kUnitNames);
    m_unitCombo.SetCurSel(static_cast<int>(unit <= LengthUnit::Pixel ? unit : LengthUnit::Inch));
}

void CPageSizeControls::show(PageSize size, LengthUnit& unit) {
    const int selection = m_unitCombo.GetCurSel();
    // With no unit selected, `unit` keeps its value and the text is cleared.
    if (selection >= 0)
        unit = static_cast<LengthUnit>(selection);
    m_sizeCombo.SetWindowText(selection >= 0 ? formatPageSize(size, unit) : CString());
    m_sizeCombo.SetFocus();
    m_sizeCombo.SelectEditText();
}

bool CPageSizeControls::takePaper(PageSize& size) {
    // Negative when the text was typed and no paper picked.
    const int paper = m_sizeCombo.GetCurSel();
    if (paper < 0)
        return false;
    const auto unit = getResetPageUnit(paper) == TqUI::kPaperInch ? LengthUnit::Inch : LengthUnit::Millimetre;
    const auto width = lengthInPoints(getResetPageWidth(paper), unit);
    const auto height = lengthInPoints(getResetPageHeight(paper), unit);
    // An empty optional compares less than any value, so this also rejects a side that could not
    // be converted. The size then stays, but the paper's unit is still selected.
    if (width > 0u && height > 0u)
        size = {*width, *height};
    m_unitCombo.SetCurSel(static_cast<int>(unit));
    return true;
}

bool CPageSizeControls::takeTypedSize(PageSize& size, LengthUnit unit) const {
    // Reads the text in the caller's unit, which need not be the one now selected in the box.
    return parsePageSize(m_sizeCombo.GetWindowText().View(), unit, size);
}
