#pragma once

#include "dialogs/layer_page.h"
#include "dialogs/line_type_page.h"

/// The layer and linetype manager. On OK its pages write into the drawing themselves.
class CLayerLinetypeDlg : public CPropertySheet {
    DECLARE_DYNAMIC(CLayerLinetypeDlg, CPropertySheet)

    enum Page : UINT { kLayerPage, kLinetypePage };

    CLayerLinetypeDlg(const char* caption, CWnd* parent, UINT startPage);
    /// The caption is a string resource.
    CLayerLinetypeDlg(UINT captionId, CWnd* parent, UINT startPage);

    /// To be set before DoModal.
    CDrawing* m_drawing = nullptr;

protected:
    const fx::MessageMap& GetMessageMap() const override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    bool OnInitDialog() override;

private:
    void addPages();
    void OnRefreshLinetypes();

    CLayerPage m_layerPage;
    CLineTypePage m_linetypePage;
};
