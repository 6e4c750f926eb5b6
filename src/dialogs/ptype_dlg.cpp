#include "dialogs/ptype_dlg.h"

#include "controls/dialog_texts.h"
#include "controls/locale_exchange.h"
#include "controls/window_dpi.h"
#include "resources/view_dialogs_ids.h"

#include <tqui/view_dialogs.h>

#include <cmath>

namespace {

constexpr DialogText kTexts[] = {
    {kCaption, "PtTypeDlgCaption", "Point style"},
    {IDC_POINT_SIZE_LABEL, "PtTypeSize", "Point &Size"},
    {IDC_POINT_RELATIVE, "PtTypeRelative", "Set Size &Relative to Screen"},
    {IDC_POINT_ABSOLUTE, "PtTypeAbsolute", "Set Size in &Absolute Units"},
    kOkText,
    kCancelText,
};

constexpr short kSizeDecimals = 4;

int modeOfCell(int id) {
    return pointModeOfCell(id - IDC_POINT_FIRST_CELL);
}

} // namespace

int showSetPointDialog(int* mode, double* size) {
    return mode && size && runPointStyleDialog(*mode, *size) ? TqUI::kOk : TqUI::kCancelled;
}

bool runPointStyleDialog(int& mode, double& size) {
    CPTypeDlg dialog;
    dialog.m_mode = mode;
    dialog.m_absoluteUnits = size > 0;
    dialog.m_size = std::abs(size);
    if (dialog.DoModal() != IDOK)
        return false;
    mode = dialog.m_mode;
    // The sign is the kind's alone, also when a minus was pasted into the edit.
    size = std::copysign(dialog.m_size, dialog.m_absoluteUnits ? 1.0 : -1.0);
    return true;
}

CPTypeDlg::CPTypeDlg(CWnd* parent) : CDialog(IDD_POINT_STYLE, parent) {}

const fx::MessageMap& CPTypeDlg::GetMessageMap() const {
    static const fx::MessageMap map{
        CDialog::GetMessageMap(),
        {
            fx::onPaint<&CPTypeDlg::OnPaint>(),
            fx::onCommandRange<&CPTypeDlg::OnSizeKind>(IDC_POINT_RELATIVE, IDC_POINT_ABSOLUTE),
            fx::onCommandRange<&CPTypeDlg::selectCell>(IDC_POINT_FIRST_CELL, IDC_POINT_LAST_CELL),
        },
    };
    return map;
}

void CPTypeDlg::DoDataExchange(CDataExchange& exchange) {
    for (int cell = 0; cell < kPointCellCount; ++cell)
        DDX_Control(exchange, IDC_POINT_FIRST_CELL + cell, m_cells[cell]);
    DDX_Control(exchange, IDC_POINT_SIZE, m_sizeEdit);
    DDX_LocaleDouble(exchange, IDC_POINT_SIZE, m_size, kSizeDecimals);
}

bool CPTypeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_scale = dpiScaleOf(*this);
    const CPoint gridTopLeft = ScreenToClient(m_cells.front().GetWindowRect().TopLeft());
    for (int cell = 0; cell < kPointCellCount; ++cell)
        m_cells[cell].MoveWindow(pointCellRect(cell, gridTopLeft, m_scale), false);
    showSizeKind();
    m_sizeEdit.SetCharFilter(0, FilterUnsignedDecimalChar);
    applyTexts(*this, kTexts);
    return true;
}

void CPTypeDlg::OnSizeKind(UINT id) {
    m_absoluteUnits = id == IDC_POINT_ABSOLUTE;
    showSizeKind();
}

void CPTypeDlg::showSizeKind() {
    CheckRadioButton(IDC_POINT_RELATIVE, IDC_POINT_ABSOLUTE,
                     m_absoluteUnits ? IDC_POINT_ABSOLUTE : IDC_POINT_RELATIVE);
    SetDlgItemText(IDC_POINT_SIZE_UNIT, m_absoluteUnits ? ReadLanguageTextDLL("PtTypeUnits", "Units") : "%");
}

void CPTypeDlg::selectCell(UINT id) {
    const int previous = std::exchange(m_mode, modeOfCell(static_cast<int>(id)));
    for (int cellId = IDC_POINT_FIRST_CELL; cellId <= IDC_POINT_LAST_CELL; ++cellId)
        if (const int mode = modeOfCell(cellId); mode == previous || mode == m_mode)
            drawCell(cellId);
}

void CPTypeDlg::OnPaint() {
    const CPaintDC validating(m_hWnd);
    for (int id = IDC_POINT_FIRST_CELL; id <= IDC_POINT_LAST_CELL; ++id)
        drawCell(id);
}

void CPTypeDlg::drawCell(int id) const {
    const CStaticNP& cell = m_cells[id - IDC_POINT_FIRST_CELL];
    const int mode = modeOfCell(id);
    drawPointCell(CClientDC(cell), cell.GetClientRect(), mode, mode == m_mode, m_scale);
}
