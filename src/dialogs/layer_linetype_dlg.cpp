#include "dialogs/layer_linetype_dlg.h"

#include "controls/dialog_result.h"
#include "controls/dialog_texts.h"

#include <tqui/drawing_dialogs.h>
#include <tqui/language.h>

namespace {

/// The buttons are the sheet's own; the pages set their texts themselves.
constexpr DialogText kTexts[] = {kOkText, kCancelText};

int runManager(CDrawing* drawing, CLayerLinetypeDlg::Page startPage) {
    if (!drawing)
        return TqUI::kCancelled;
    CLayerLinetypeDlg sheet(ReadLanguageTextDLL("LayerDlgCaption", "Layer & linetype properties"), nullptr,
                            startPage);
    sheet.m_drawing = drawing;
    return resultCode(sheet.DoModal());
}

} // namespace

CLayerLinetypeDlg::CLayerLinetypeDlg(const char* caption, CWnd* parent, UINT startPage)
    : CPropertySheet(caption, parent, startPage) {
    addPages();
}

CLayerLinetypeDlg::CLayerLinetypeDlg(UINT captionId, CWnd* parent, UINT startPage)
    : CPropertySheet(captionId, parent, startPage) {
    addPages();
}

void CLayerLinetypeDlg::addPages() {
    m_layerPage.SetTitle(ReadLanguageTextDLL("LayerLayerSheet", "Layer"));
    m_linetypePage.SetTitle(ReadLanguageTextDLL("LayerLtypeSheet", "Linetype"));
    AddPage(m_layerPage);
    AddPage(m_linetypePage);
    m_psh.dwFlags |= PSH_NOAPPLYNOW | PSH_NOCONTEXTHELP;
}

const fx::MessageMap& CLayerLinetypeDlg::GetMessageMap() const {
    static const fx::MessageMap map{
        CPropertySheet::GetMessageMap(),
        {
            fx::onMessage<&CLayerLinetypeDlg::OnRefreshLinetypes>(WM_REFRESH_LINETYPES),
        },
    };
    return map;
}

bool CLayerLinetypeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Enter in the name edit renames the layer, and the sheet stays open.
    if (LOWORD(wParam) == IDOK && m_layerPage.isEditingName()) {
        m_layerPage.renameSelectedLayer();
        return true;
    }
    return CPropertySheet::OnCommand(wParam, lParam);
}

bool CLayerLinetypeDlg::OnInitDialog() {
    m_layerPage.m_drawing = m_drawing;
    m_linetypePage.m_drawing = m_drawing;
    const bool result = CPropertySheet::OnInitDialog();
    applyTexts(*this, kTexts);
    return result;
}

void CLayerLinetypeDlg::OnRefreshLinetypes() {
    if (m_layerPage.GetSafeHwnd())
        m_layerPage.refillLinetypeCombo();
}

int showLayerManager(CDrawing* drawing) {
    return runManager(drawing, CLayerLinetypeDlg::kLayerPage);
}

int showLTypeManager(CDrawing* drawing) {
    return runManager(drawing, CLayerLinetypeDlg::kLinetypePage);
}
