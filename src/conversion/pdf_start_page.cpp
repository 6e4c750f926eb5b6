#include "conversion/pdf_start_page.h"

namespace {

constexpr COLORREF kBackground = RGB(200, 200, 180);
constexpr char kDescription[] = "Convert DWG,DXF,DWF to PDF:\n Set paper size and dir\n"
                                " Set merage and PDF option.\n Set path of target folder.";

} // namespace

CPdfStartPage::CPdfStartPage(CWnd* parent) : CWizardPage(IDD_WIZARD_PDF_START, kDescription, parent) {}

const fx::MessageMap& CPdfStartPage::GetMessageMap() const {
    static const fx::MessageMap map{
        CDialog::GetMessageMap(),
        {
            fx::onCtlColor<&CPdfStartPage::OnCtlColor>(),
        },
    };
    return map;
}

HBRUSH CPdfStartPage::OnCtlColor(CDC& dc) {
    Default();
    SetBkMode(dc, TRANSPARENT);
    if (!m_background)
        m_background = CBrush::Solid(kBackground);
    return m_background;
}
