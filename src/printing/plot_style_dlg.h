#pragma once

#include "controls/color_box.h"

#include <tqui/plot_style.h>

#include <fx/dialog.h>

/// Edits a copy of a plot style.
class CPlotStyleDlg : public CDialog {
    DECLARE_DYNAMIC(CPlotStyleDlg, CDialog)

    /// `flags` as for showPlotStyleDialog.
    CPlotStyleDlg(const PlotStyleSettings& style, int flags, CWnd* parent = nullptr);

    /// After OK, what the user chose.
    const PlotStyleSettings& style() const { return m_style; }

protected:
    void DoDataExchange(CDataExchange& exchange) override;
    const fx::MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnUsePlotStyle();
    void OnUsePenSet();
    void OnDefaultLineWeight();
    void OnEditPens();
    void OnColorMode();
    void OnBackground();

    void showPenSetName();
    void setBackground(short colorIndex);
    bool offersBackground() const { return m_style.bkColorForAllLayouts > 0; }

    CFont m_boldFont;
    CComboBox m_colorMode;
    CEdit m_scale;
    CStatic m_penSetName;
    CColorBox m_background;

    PlotStyleSettings m_style;
    int m_flags;
    /// The index nearest to the background colour, with which the picker opens.
    short m_bkColorIndex;
};
