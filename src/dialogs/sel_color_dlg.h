#pragma once

#include "controls/static_np.h"
#include "dialogs/color_palette.h"

#include <fx/dialog.h>

#include <array>
#include <optional>

/// Lets the user pick a colour, starting from `initial`. Returns the chosen index, or `initial` when
/// cancelled.
short selectColorIndex(short initial);
/// The same, for a caller that must tell a cancelled pick from the initial index picked again.
std::optional<short> pickColorIndex(short initial);

/// The colour picker: ten standard colours, six greys and two palettes with all the other indices.
class CSelColorDlg : public CDialog {
public:
    explicit CSelColorDlg(short initialIndex, CWnd* parent = nullptr);

    short GetIndex() const { return m_index; }

protected:
    void DoDataExchange(CDataExchange& exchange) override;
    const fx::MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;

private:
    void OnPaint();
    void OnSwatch(UINT id);
    void OnUpperPalette() { PickFrom(m_upperPalette, ColorPalette::upper); }
    void OnLowerPalette() { PickFrom(m_lowerPalette, ColorPalette::lower); }

    void LayOutColorAreas();
    void PickFrom(const CWnd& area, ColorPalette palette);
    void SetIndex(short index);

    /// In the order of their ids.
    std::array<CStaticNP, 16> m_swatches;
    CStaticNP m_upperPalette;
    CStaticNP m_lowerPalette;
    CEdit m_name;
    short m_index;
    CStaticNP m_patch;
    /// That of the screen, taken when the dialog opens.
    DpiScale m_scale;
};
