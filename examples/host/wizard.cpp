#include "wizard.h"

#include "resources/ids.h"

#include <tqui/paper_sizes.h>

#include <commctrl.h>

namespace {

constexpr const char* kPageNames[] = {"PdfStartPage", "AddFilePage", "PlotStylePage", "SetPaperPage",
                                      "ConvertPage"};

struct PageButton {
    UINT pageId;
    UINT buttonId;
    UINT menuCommand;
};

constexpr PageButton kButtons[] = {
    {IDD_WIZARD_PDF_START, IDC_WIZARD_START, ID_FILE_OPEN},
    {IDD_WIZARD_PDF_START, IDC_WIZARD_HISTORY, ID_CONVERT_HISTORY},
    {IDD_WIZARD_FILES, IDC_WIZARD_EDIT_LAYOUTS, ID_CONVERT_LAYOUTS},
    {IDD_WIZARD_PLOT_STYLE, IDC_WIZARD_PEN_SETS, ID_OPTIONS_PEN_SETS},
    {IDD_WIZARD_PLOT_STYLE, IDC_WIZARD_SET_WATERMARK, ID_OPTIONS_WATERMARKS},
    {IDD_WIZARD_PLOT_STYLE, IDC_WIZARD_SEARCH_PATHS, ID_OPTIONS_SEARCH_PATHS},
    {IDD_WIZARD_PAPER, IDC_WIZARD_PDF_SETTINGS, ID_CONVERT_PDF_SETTINGS},
    {IDD_WIZARD_PAPER, IDC_WIZARD_CUSTOM_SIZES, ID_OPTIONS_PAPER_SIZES},
};

/// The pages come empty: filling their controls is the host's job.
void fillPaperNames(HWND page) {
    const HWND names = GetDlgItem(page, IDC_WIZARD_PREDEFINED);
    SendMessageA(names, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < getResetPageCount(); ++i)
        SendMessageA(names, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(getResetPageName(i)));
    SendMessageA(names, CB_SETCURSEL, 0, 0);
}

} // namespace

Wizard::Wizard(CWnd& mainWindow) : CDialog(IDD_WIZARD, &mainWindow) {}

const fx::MessageMap& Wizard::GetMessageMap() const {
    static const fx::MessageMap map{
        CDialog::GetMessageMap(),
        {
            fx::onCommand<&Wizard::OnBack>(IDC_BACK),
            fx::onCommand<&Wizard::OnNext>(IDC_NEXT),
        },
    };
    return map;
}

bool Wizard::OnInitDialog() {
    CDialog::OnInitDialog();
    for (const char* name : kPageNames)
        addPage(name);
    showCurrentPage();
    return true;
}

void Wizard::addPage(const char* name) {
    IPage& page = *m_pages.emplace_back(TqUI::createPage(name));
    CDialog& window = *page.pageWindow();
    window.Create(page.pageId(), this);

    // The page takes the place of the hidden label, also in the tab order.
    CRect area;
    ::GetWindowRect(GetDlgItem(IDC_PAGE_AREA), &area);
    area = ScreenToClient(area);
    SetWindowPos(window, GetDlgItem(IDC_PAGE_AREA), area.left, area.top, 0, 0, SWP_NOSIZE);
    SetWindowSubclass(window, pageProc, page.pageId(), reinterpret_cast<DWORD_PTR>(m_parent->GetSafeHwnd()));
    if (page.pageId() == IDD_WIZARD_PDF_START)
        window.SetDlgItemText(IDC_WIZARD_START, "Open a drawing...");
    if (page.pageId() == IDD_WIZARD_PAPER)
        fillPaperNames(window);
}

LRESULT CALLBACK Wizard::pageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR pageId,
                                  DWORD_PTR mainWindow) {
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(page, pageProc, pageId);
    for (const PageButton& button : kButtons) {
        if (message == WM_COMMAND && pageId == button.pageId && wParam == button.buttonId) {
            ::SendMessageA(reinterpret_cast<HWND>(mainWindow), WM_COMMAND, button.menuCommand, 0);
            if (button.menuCommand == ID_OPTIONS_PAPER_SIZES)
                fillPaperNames(page);
            return 0;
        }
    }
    return DefSubclassProc(page, message, wParam, lParam);
}

void Wizard::turnTo(size_t index) {
    IPage& page = *m_pages[m_current];
    if (index >= m_pages.size() || !page.canLeave())
        return;
    page.leave();
    page.pageWindow()->ShowWindow(SW_HIDE);
    m_current = index;
    showCurrentPage();
}

void Wizard::showCurrentPage() {
    IPage& page = *m_pages[m_current];
    page.enter();
    page.pageWindow()->ShowWindow(SW_SHOW);
    SetDlgItemText(IDC_DESCRIPTION, page.description());
    EnableDlgItems({IDC_BACK}, m_current > 0);
    EnableDlgItems({IDC_NEXT}, m_current + 1 < m_pages.size());
}
