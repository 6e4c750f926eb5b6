/*
 * Shows a colour picker and turns clicks into a colour index. Swatch clicks arrive as control ids
 * and palette clicks as points looked up among the palette's cells; both end in SetIndex, which
 * keeps the index, its name and the colour patch in step. One scale, taken at opening, serves
 * layout, painting and hit testing alike, so the cell that is drawn is also the cell that is
 * picked.
 */
#include "dialogs/sel_color_dlg.h"

#include "controls/control_painting.h"
#include "controls/dialog_texts.h"
#include "controls/window_dpi.h"
#include "resources/color_picker_ids.h"
#include "util/color_index.h"

#include <algorithm>

namespace {

constexpr DialogText kTexts[] = {
    {kCaption, "SelColorDlgCaption", "Select Color"},
    {IDC_COLOR_STANDARD_GROUP, "SelColorStandardColors", "Standard Colors"},
    {IDC_COLOR_GRAY_GROUP, "SelColorGrayColors", "Gray Shades"},
    {IDC_COLOR_PALETTE_GROUP, "SelColorAllColors", "Full Color Pallete"},
    {IDC_COLOR_NAME_LABEL, "SelColorSelColor", "Selected Color"},
    kOkText,
    kCancelText,
};

// At 96 DPI.
constexpr CSize kSwatchSize(20, 20);
constexpr int kPaletteGap = 2;
/// What the system draws, at any DPI.
constexpr int kGroupFrameWidth = 2;

// Joins two runs of ids into indices: IDC_COLOR_0 + 7 gives 7, and IDC_COLOR_250 + 3 gives 253.
// The first run must lie below IDC_COLOR_250.
short indexOfSwatch(int id) {
    return static_cast<short>(id < IDC_COLOR_250 ? id - IDC_COLOR_0 : 250 + id - IDC_COLOR_250);
}

void drawPalette(const CWnd& area, ColorPalette palette, DpiScale scale) {
    const CClientDC dc(area);
    dc.FillSolidRect(area.GetClientRect(), GetSysColor(COLOR_BTNFACE));
    for (const auto& [index, rect] : paletteCells(palette, scale)) {
        drawOutline(dc, rect, RGB(0, 0, 0));
        // One pixel less on each side leaves the outline visible: a cell 20 pixels wide gets 18 of
        // colour.
        dc.FillSolidRect(rect.Deflated(1), GetColorIndex(index));
    }
}

} // namespace

short SelectColor(short index) {
    return selectColorIndex(index);
}

short selectColorIndex(short initial) {
    return pickColorIndex(initial).value_or(initial);
}

std::optional<short> pickColorIndex(short initial) {
    CSelColorDlg dialog(initial);
    return dialog.DoModal() == IDOK ? std::optional(dialog.GetIndex()) : std::nullopt;
}

CSelColorDlg::CSelColorDlg(short initialIndex, CWnd* parent)
    : CDialog(IDD_SELECT_COLOR, parent), m_index(initialIndex) {}

const fx::MessageMap& CSelColorDlg::GetMessageMap() const {
    static const fx::MessageMap map{
        CDialog::GetMessageMap(),
        {
            fx::onPaint<&CSelColorDlg::OnPaint>(),
            fx::onCommandRange<&CSelColorDlg::OnSwatch>(IDC_COLOR_0, IDC_COLOR_255),
            fx::onCommand<&CSelColorDlg::OnUpperPalette>(IDC_COLOR_UPPER_PALETTE),
            fx::onCommand<&CSelColorDlg::OnLowerPalette>(IDC_COLOR_LOWER_PALETTE),
        },
    };
    return map;
}

void CSelColorDlg::DoDataExchange(CDataExchange& exchange) {
    // Each swatch takes the next id, so the 16 ids must follow one another without a hole, in the
    // order that indexOfSwatch expects.
    for (int id = IDC_COLOR_0; CStaticNP & swatch : m_swatches)
        DDX_Control(exchange, id++, swatch);
    DDX_Control(exchange, IDC_COLOR_UPPER_PALETTE, m_upperPalette);
    DDX_Control(exchange, IDC_COLOR_LOWER_PALETTE, m_lowerPalette);
    DDX_Control(exchange, IDC_COLOR_NAME, m_name);
    DDX_Control(exchange, IDC_COLOR_PATCH, m_patch);
}

bool CSelColorDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The layout below and every later paint or palette click use this scale, so it is set first.
    m_scale = dpiScaleOf(*this);
    m_patch.m_filled = true;
    SetIndex(m_index);
    LayOutColorAreas();
    applyTexts(*this, kTexts);
    return true;
}

void CSelColorDlg::LayOutColorAreas() {
    const auto topLeftOf = [this](const CWnd& area) {
        return ScreenToClient(area.GetWindowRect().TopLeft());
    };
    for (CStaticNP& swatch : m_swatches)
        swatch.MoveWindow({topLeftOf(swatch), m_scale(kSwatchSize)}, false);

    // The cells grow with the DPI, the group with the font: the cells are centred across the group. The
    // blank strip right of the last column must not wipe out the group's frame.
    CRect group;
    ::GetWindowRect(GetDlgItem(IDC_COLOR_PALETTE_GROUP), &group);
    group = ScreenToClient(group);
    const CRect cells = paletteCellBounds(ColorPalette::upper, m_scale);
    // Subtracting cells.left makes up for the margin before the first column. With a group at 10
    // that is 300 wide, and cells 280 wide starting at 4, left is 10 + 10 - 4 = 16; the cells then
    // start at 20, with 10 free on both sides.
    const int left = group.left + (group.Width() - cells.Width()) / 2 - cells.left;
    CRect upper(CPoint(left, topLeftOf(m_upperPalette).y), paletteSize(m_scale));
    upper.right = std::min(upper.right, group.right - kGroupFrameWidth);
    m_upperPalette.MoveWindow(upper, false);
    // Derived from the rectangle already cut on the right, so the lower palette keeps clear of the
    // frame too.
    m_lowerPalette.MoveWindow(upper.Offset(0, upper.Height() + m_scale(kPaletteGap)), false);
}

void CSelColorDlg::OnPaint() {
    // Constructed only to validate the dialog, as Windows would otherwise go on sending WM_PAINT.
    // The drawing itself goes to the child windows through their own device contexts.
    const CPaintDC validating(m_hWnd);
    for (const CStaticNP& swatch : m_swatches)
        CClientDC(swatch).FillSolidRect(swatch.GetClientRect(),
                                        GetColorIndex(indexOfSwatch(GetDlgCtrlID(swatch))));
    drawPalette(m_upperPalette, ColorPalette::upper, m_scale);
    drawPalette(m_lowerPalette, ColorPalette::lower, m_scale);
}

void CSelColorDlg::OnSwatch(UINT id) {
    SetIndex(indexOfSwatch(static_cast<int>(id)));
}

void CSelColorDlg::PickFrom(const CWnd& area, ColorPalette palette) {
    // A click that hits no cell yields no index and leaves the selection as it was.
    if (const auto index = paletteIndexAt(palette, area.GetMessagePoint(), m_scale))
        SetIndex(*index);
}

void CSelColorDlg::SetIndex(short index) {
    m_index = index;
    m_name.SetWindowText(colorIndexName(index));
    // The patch must have its new colour before it is redrawn.
    m_patch.m_color = GetColorIndex(index);
    m_patch.RedrawWindow();
}
