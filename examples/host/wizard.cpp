#include "wizard.h"

#include "resources/ids.h"

#include <tqui/language.h>
#include <tqui/paper_sizes.h>
#include <tqui/plot_style.h>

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

void selectItem(HWND page, int id, int index) {
    SendDlgItemMessageA(page, id, CB_SETCURSEL, index, 0);
}

void addItems(HWND page, int id, std::initializer_list<const char*> items) {
    SendDlgItemMessageA(page, id, CB_RESETCONTENT, 0, 0);
    for (const char* item : items)
        SendDlgItemMessageA(page, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
}

void check(HWND page, int id, bool checked) {
    CheckDlgButton(page, id, checked ? BST_CHECKED : BST_UNCHECKED);
}

/// The labels and group boxes without an id of their own, found by their place in the template's order.
void setTextNextTo(HWND control, UINT direction, const char* text) {
    SetWindowTextA(GetWindow(control, direction), text);
}

constexpr int kMillimetres = 1;

/// Shows the size of the chosen paper in the page's fields.
void showPaperSize(HWND page) {
    const int index = static_cast<int>(SendDlgItemMessageA(page, IDC_WIZARD_PREDEFINED, CB_GETCURSEL, 0, 0));
    if (index < 0 || index >= getResetPageCount())
        return;
    const bool millimetres = getResetPageUnit(index) == kMillimetres;
    const char* format = millimetres ? "%.0f" : "%.2f";
    SetDlgItemTextA(page, IDC_WIZARD_WIDTH, CString::Format(format, getResetPageWidth(index)));
    SetDlgItemTextA(page, IDC_WIZARD_HEIGHT, CString::Format(format, getResetPageHeight(index)));
    selectItem(page, IDC_WIZARD_UNITS, millimetres ? 1 : 0);
    SetDlgItemTextA(page, IDC_WIZARD_MARGIN, millimetres ? "6" : "0.25");
    SetDlgItemTextA(page, IDC_WIZARD_MARGIN_UNIT, millimetres ? "mm" : "Inch");
}

/// The pages come empty: filling their controls is the host's job.
void fillPaperNames(HWND page) {
    const HWND names = GetDlgItem(page, IDC_WIZARD_PREDEFINED);
    SendMessageA(names, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < getResetPageCount(); ++i)
        SendMessageA(names, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(getResetPageName(i)));
    SendMessageA(names, CB_SETCURSEL, 0, 0);
    showPaperSize(page);
}

void fillStartPage(HWND page) {
    SetDlgItemTextA(page, IDC_WIZARD_START, "Open a drawing...");
    const HWND body = GetWindow(GetDlgItem(page, IDC_WIZARD_START), GW_HWNDPREV);
    SetWindowTextA(body, "Quillmark turns DWG, DXF and DWF drawings into PDF files.\n\n"
                         "Add the drawings, choose their plot style and layers, then the paper and where the "
                         "PDF files go, and convert them all at once.");
    setTextNextTo(body, GW_HWNDPREV, "Convert drawings to PDF");
}

void fillPlotStylePage(HWND page) {
    const PlotStyleSettings& style = *currentPlotStyle();
    check(page, IDC_WIZARD_USE_PLOT_STYLE, style.usePlotStyle);
    check(page, IDC_WIZARD_USE_PEN_SET, style.usePenSet);
    check(page, IDC_WIZARD_MODEL_SPACE_ONLY, style.modelSpaceOnly);
    check(page, IDC_WIZARD_DEFAULT_WEIGHT, style.scaleLineWeight);
    SetDlgItemTextA(page, IDC_WIZARD_WEIGHT_SCALE, CString::Format("%.4f", style.lineWeightScale));
    addItems(page, IDC_WIZARD_COLOR_MODE,
             {languageText("ExportDlgTrueColors", "True colors"),
              languageText("ExportDlgGray", "Gray colors"), languageText("ExportDlgBlack", "All are Black")});
    selectItem(page, IDC_WIZARD_COLOR_MODE, style.colorMode);
    addItems(page, IDC_WIZARD_HIDDEN_LINES, {"Never", "As each viewport says", "Always"});
    selectItem(page, IDC_WIZARD_HIDDEN_LINES, 1);

    const HWND rules = GetDlgItem(page, IDC_WIZARD_LAYER_LIST);
    CRect area;
    GetClientRect(rules, &area);
    const auto addColumn = [&](int column, const char* heading, int width) {
        LVCOLUMNA header{};
        header.mask = LVCF_TEXT | LVCF_WIDTH;
        header.cx = width;
        header.pszText = const_cast<char*>(heading);
        SendMessageA(rules, LVM_INSERTCOLUMNA, column, reinterpret_cast<LPARAM>(&header));
    };
    addColumn(0, "Layer name", area.Width() * 2 / 3);
    addColumn(1, "Printed", area.Width() - area.Width() * 2 / 3);
    setTextNextTo(
        GetDlgItem(page, IDC_WIZARD_CLEAR_LAYERS), GW_HWNDNEXT,
        languageText("LOP_Layer", "Layer name: supports wildcard characters( such as: sp* or sp??? )"));
}

void fillPaperPage(HWND page) {
    fillPaperNames(page);
    selectItem(page, IDC_WIZARD_QUALITY,
               static_cast<int>(SendDlgItemMessageA(page, IDC_WIZARD_QUALITY, CB_FINDSTRINGEXACT, -1,
                                                    reinterpret_cast<LPARAM>("300"))));
    selectItem(page, IDC_WIZARD_OUTPUT, 0);
    const HWND portrait = GetDlgItem(page, IDC_WIZARD_RADIO1);
    setTextNextTo(portrait, GW_HWNDPREV, "Orientation");
    SetWindowTextA(portrait, "Portrait");
    SetDlgItemTextA(page, IDC_WIZARD_RADIO2, "Landscape");
    check(page, IDC_WIZARD_RADIO1, true);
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
        fillStartPage(window);
    if (page.pageId() == IDD_WIZARD_PLOT_STYLE)
        fillPlotStylePage(window);
    if (page.pageId() == IDD_WIZARD_PAPER)
        fillPaperPage(window);
}

LRESULT CALLBACK Wizard::pageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR pageId,
                                  DWORD_PTR mainWindow) {
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(page, pageProc, pageId);
    if (message == WM_COMMAND && pageId == IDD_WIZARD_PAPER &&
        wParam == MAKEWPARAM(IDC_WIZARD_PREDEFINED, CBN_SELCHANGE))
        showPaperSize(page);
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
