/*
 * Lets the user edit the title, width, height and unit of a paper size. The data exchange moves
 * and checks the first three, while the unit is selected on opening and read by the OK handler as
 * a position in the list.
 */
#include "printing/page_size_dlg.h"

#include "controls/dialog_texts.h"
#include "printing/paper_size_file.h"
#include "resources/paper_sizes_ids.h"

namespace {

constexpr DialogText kTexts[] = {
    {IDC_PAGE_SIZE_TITLE_LABEL, "PAPER_Title", "Title"},
    {IDC_PAGE_SIZE_WIDTH_LABEL, "BatchWidth", "Width"},
    {IDC_PAGE_SIZE_HEIGHT_LABEL, "BatchHeight", "Height"},
    {IDOK, "WM_OK", "OK"},
    {IDCANCEL, "WM_CANCEL", "Cancel"},
};

// The order matters, because the position in this list is what gets stored as the unit.
constexpr LanguageText kUnits[] = {{"WM_INCH", "Inch"}, {"WM_MM", "MM"}};

constexpr int kMaxTitleChars = 30;
// The paper sizes file keeps two decimals, so a much smaller length would be written as 0.00 and
// skipped when read.
constexpr double kMinLength = 0.01;
constexpr double kMaxLength = 10000;

} // namespace

CPageSizeDlg::CPageSizeDlg(CWnd* parent, CString caption)
    : CDialog(IDD_PAGE_SIZE, parent), m_caption(std::move(caption)) {}

const fx::MessageMap& CPageSizeDlg::GetMessageMap() const {
    static const fx::MessageMap map{
        CDialog::GetMessageMap(),
        {
            fx::onCommand<&CPageSizeDlg::OnOkButton>(IDOK),
        },
    };
    return map;
}

void CPageSizeDlg::DoDataExchange(CDataExchange& exchange) {
    DDX_Text(exchange, IDC_PAGE_SIZE_TITLE, m_title);
    DDV_MaxChars(exchange, m_title, kMaxTitleChars);
    // Checked only on the way out, as the dialog may open with an empty title.
    if (exchange.IsSaving() && !isStorablePaperName(m_title))
        exchange.Fail(kParamError.lookUp());
    DDX_Text(exchange, IDC_PAGE_SIZE_WIDTH, m_width);
    DDV_MinMax(exchange, m_width, kMinLength, kMaxLength);
    DDX_Text(exchange, IDC_PAGE_SIZE_HEIGHT, m_height);
    DDV_MinMax(exchange, m_height, kMinLength, kMaxLength);
    DDX_Control(exchange, IDC_PAGE_SIZE_UNIT, m_unitList);
}

bool CPageSizeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!m_caption.IsEmpty())
        SetWindowText(m_caption);
    setItems(m_unitList, kUnits);
    m_unitList.SetCurSel(m_unit);
    applyTexts(*this, kTexts);
    return true;
}

void CPageSizeDlg::OnOkButton() {
    m_unit = m_unitList.GetCurSel();
    OnOK();
}
