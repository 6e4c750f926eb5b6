#pragma once

#include "dialogs/linear_units.h"

#include <fx/controls.h>
#include <fx/dialog.h>

/// Chooses linear units and their precision. A value that the dialog does not offer stays as it is until the
/// user picks another.
class CUnitsSetDlg : public CDialog {
public:
    explicit CUnitsSetDlg(CWnd* parent = nullptr);

    LinearUnits m_units = LinearUnits::decimal;
    int16_t m_precision = 0;

protected:
    void DoDataExchange(CDataExchange& exchange) override;
    const fx::MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;

private:
    void OnUnits(UINT id);
    void OnPrecision();

    /// Lists the samples of the current units, and selects that of the current precision.
    void fillPrecisions();

    CComboBox m_precisions;
};
