#include "dialogs/line_type_page.h"

#include "controls/dialog_texts.h"
#include "controls/locale_exchange.h"
#include "dialogs/load_linetype_dlg.h"
#include "resources/layer_manager_ids.h"

#include <tqio/tqio.h>

namespace {

constexpr short kScaleDecimals = 6;
constexpr int kDescriptionColumn = 1;

constexpr ListColumn kColumns[] = {
    {"LayerLtypeListViewLtype", "Linetype", 145},
    {"LayerLtypeListViewDescription", "Description", 220},
};

constexpr DialogText kTexts[] = {
    {IDC_LINETYPE_LOAD, "LayerLoadLtype", "&Load..."},
    {IDC_LINETYPE_SCALE_LABEL, "LayerLtScale", "&Globe linetype scale"},
    {IDC_LINETYPE_PAPER_SPACE, "LayerPsLtScale", "&Use paper space units for scale"},
};

void linetypeEnumCallback(int index, const char* name, const char* description, void* page) {
    static_cast<CLineTypePage*>(page)->addLinetypeRow(index, name, description);
}

} // namespace

CLineTypePage::CLineTypePage() : CPropertyPage(IDD_LINETYPE_PAGE) {}

const fx::MessageMap& CLineTypePage::GetMessageMap() const {
    static const fx::MessageMap map{
        CPropertyPage::GetMessageMap(),
        {
            fx::onCommand<&CLineTypePage::updateScaleState>(IDC_LINETYPE_PAPER_SPACE),
            fx::onCommand<&CLineTypePage::OnLoad>(IDC_LINETYPE_LOAD),
        },
    };
    return map;
}

void CLineTypePage::DoDataExchange(CDataExchange& exchange) {
    DDX_Control(exchange, IDC_LINETYPE_SCALE, m_scaleEdit);
    DDX_Control(exchange, IDC_LINETYPE_PAPER_SPACE, m_paperSpace);
    DDX_Control(exchange, IDC_LINETYPE_LIST, m_list);
    DDX_LocaleDouble(exchange, IDC_LINETYPE_SCALE, m_scale, kScaleDecimals);
}

bool CLineTypePage::OnInitDialog() {
    const CWaitCursor wait;
    m_scale = m_drawing->getLinetypeScale();
    CPropertyPage::OnInitDialog();
    insertColumns(m_list, kColumns);
    refillList();
    m_scaleEdit.SetCharFilter(0, FilterUnsignedDecimalChar);
    m_paperSpace.SetCheck(m_drawing->getPaperSpaceLinetypeScaling());
    updateScaleState();
    applyTexts(*this, kTexts);
    return true;
}

void CLineTypePage::OnOK() {
    m_drawing->setLinetypeScale(m_scale);
    m_drawing->setPaperSpaceLinetypeScaling(m_paperSpace.GetCheck());
}

void CLineTypePage::addLinetypeRow(int index, const char* name, const char* description) {
    m_list.SetItemText(m_list.InsertItem(index, name), kDescriptionColumn, description);
}

void CLineTypePage::refillList() {
    const auto suspended = m_list.SuspendRedraw();
    m_list.DeleteAllItems();
    m_drawing->enumLinetypes(linetypeEnumCallback, this);
}

void CLineTypePage::updateScaleState() {
    EnableDlgItems({IDC_LINETYPE_SCALE_LABEL, IDC_LINETYPE_SCALE}, !m_paperSpace.GetCheck());
}

void CLineTypePage::OnLoad() {
    CLoadLinetypeDlg loader;
    loader.m_drawing = m_drawing;
    if (loader.DoModal() != IDOK)
        return;
    refillList();
    ::SendMessageA(GetParent(m_hWnd), WM_REFRESH_LINETYPES, 0, 0);
}
