#include <fx/property_sheet.h>

namespace {

CString loadString(HINSTANCE module, UINT id) {
    char text[256] = {};
    LoadStringA(module, id, text, sizeof text);
    return text;
}

} // namespace

PROPSHEETPAGEA CPropertyPage::Describe() {
    PROPSHEETPAGEA page{};
    page.dwSize = sizeof page;
    page.dwFlags = PSP_USECALLBACK | (m_title.IsEmpty() ? 0 : PSP_USETITLE);
    page.hInstance = m_module;
    page.pszTemplate = MAKEINTRESOURCEA(m_templateId);
    page.pszTitle = m_title;
    page.pfnDlgProc = PassiveDialogProc;
    page.lParam = reinterpret_cast<LPARAM>(this);
    page.pfnCallback = OnPageEvent;
    return page;
}

UINT CALLBACK CPropertyPage::OnPageEvent(HWND, UINT event, PROPSHEETPAGEA* page) {
    if (event == PSPCB_CREATE)
        reinterpret_cast<CPropertyPage*>(page->lParam)->AttachNextWindow();
    return TRUE;
}

bool CPropertyPage::OnKillActive() {
    return UpdateData();
}

bool CPropertyPage::OnNotify(NMHDR& header, LRESULT& result) {
    switch (header.code) {
    case PSN_KILLACTIVE:
        result = !OnKillActive();
        return true;
    case PSN_APPLY:
        OnOK();
        result = PSNRET_NOERROR;
        return true;
    case PSN_RESET:
        OnCancel();
        return true;
    default:
        return CDialog::OnNotify(header, result);
    }
}

CPropertySheet::CPropertySheet(const char* caption, CWnd* parent, UINT startPage)
    : m_caption(caption), m_parent(parent) {
    m_psh.dwSize = sizeof m_psh;
    m_psh.dwFlags = PSH_PROPSHEETPAGE;
    m_psh.pszCaption = m_caption;
    m_psh.nStartPage = startPage;
}

CPropertySheet::CPropertySheet(UINT captionId, CWnd* parent, UINT startPage, HINSTANCE module)
    : CPropertySheet(loadString(module, captionId), parent, startPage) {}

const fx::MessageMap& CPropertySheet::GetMessageMap() const {
    static const fx::MessageMap map{CWnd::GetMessageMap(),
                                    {fx::onMessage<&CPropertySheet::OnInitDialog>(WM_INITDIALOG)}};
    return map;
}

int CPropertySheet::DoModal() {
    std::vector<PROPSHEETPAGEA> pages;
    for (CPropertyPage* page : m_pages)
        pages.push_back(page->Describe());
    PROPSHEETHEADERA header = m_psh;
    header.hwndParent = fx::modalOwner(m_parent);
    header.nPages = static_cast<UINT>(pages.size());
    header.ppsp = pages.data();

    return RunModal([&] {
        AttachNextWindow();
        const INT_PTR result = PropertySheetA(&header);
        return result > 0 ? IDOK : result == 0 ? IDCANCEL : -1;
    });
}

bool CPropertySheet::OnInitDialog() {
    return Default() != 0;
}

void CPropertySheet::AbortModal() {
    PostMessage(PSM_PRESSBUTTON, PSBTN_CANCEL);
}
