#pragma once

#include "controls/edit_ex.h"
#include "controls/static_np.h"
#include "dialogs/point_modes.h"

#include <fx/dialog.h>

#include <array>

/// Edits a point mode and size as showSetPointDialog describes them; false when cancelled.
bool runPointStyleDialog(int& mode, double& size);

/// The point style dialog: a grid of the twenty modes, and a size.
class CPTypeDlg : public CDialog {
public:
    explicit CPTypeDlg(CWnd* parent = nullptr);

    /// A mode that is none of the twenty selects no cell.
    int m_mode = 0;
    /// Whether the size is in drawing units rather than in percent of the screen.
    bool m_absoluteUnits = false;
    double m_size = 0;

protected:
    void DoDataExchange(CDataExchange& exchange) override;
    const fx::MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;

private:
    void OnPaint();
    void OnSizeKind(UINT id);
    void selectCell(UINT id);

    void showSizeKind();
    void drawCell(int id) const;

    std::array<CStaticNP, kPointCellCount> m_cells;
    CEditEx m_sizeEdit;
    /// That of the screen, taken when the dialog opens.
    DpiScale m_scale;
};
