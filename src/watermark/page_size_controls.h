#pragma once

#include "watermark/page_size.h"

#include <fx/controls.h>

/// Posted by a watermark dialog to itself after a paper was chosen: the combo box overwrites any text that is
/// set while it reports the choice.
constexpr UINT WM_SHOW_PAGE_SIZE = WM_APP + 0x12C;

/// The two combo boxes of both watermark dialogs: the page size, typed or chosen by paper, and its unit.
class CPageSizeControls {
public:
    void exchangeControls(CDataExchange& exchange, int sizeId, int unitId);
    /// Lists the papers and the units. A unit that is none of the three is taken for inches.
    void initialize(LengthUnit unit);

    /// Makes `unit` the selected one and offers the size, in that unit, for typing over.
    void show(PageSize size, LengthUnit& unit);
    /// Takes the selected paper's size and selects its unit. False when none is selected.
    bool takePaper(PageSize& size);
    /// False, and `size` unchanged, when the text is no page size.
    bool takeTypedSize(PageSize& size, LengthUnit unit) const;

    /// In the current language.
    CString unitName() const { return m_unitCombo.GetSelectedText(); }

private:
    CComboBox m_sizeCombo;
    CComboBox m_unitCombo;
};
