#pragma once

#include "controls/edit_ex.h"

#include <fx/common_controls.h>
#include <fx/property_sheet.h>

class CDrawing;

/// Sent by the linetype page to its sheet after it has loaded linetypes into the drawing.
constexpr UINT WM_REFRESH_LINETYPES = WM_APP + 0xA0;

/// Lists the linetypes of a drawing, loads further ones, and edits their scale.
class CLineTypePage : public CPropertyPage {
    DECLARE_DYNCREATE(CLineTypePage, CPropertyPage)

    CLineTypePage();

    void addLinetypeRow(int index, const char* name, const char* description);

    /// To be set before the page is shown.
    CDrawing* m_drawing = nullptr;

protected:
    const fx::MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void refillList();
    void updateScaleState();
    void OnLoad();

    double m_scale = 1;
    CEditEx m_scaleEdit;
    CButton m_paperSpace;
    CListCtrl m_list;
};
