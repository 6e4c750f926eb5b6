/*
 * Edits a copy of a plot style and hands it back through showPlotStyleDialog only when the user
 * presses OK. Check boxes and the minimum width pass through DoDataExchange, while the scale, the
 * colour mode and the choice of layouts are put in by OnInitDialog and taken out by OnOK; the
 * background goes into m_style as soon as it is picked. The click handlers keep dependent controls
 * in step, and OnInitDialog calls two of them to bring the first state in line.
 */
#include "printing/plot_style_dlg.h"

#include "controls/dialog_texts.h"
#include "controls/locale_exchange.h"
#include "resources/pens_ids.h"
#include "util/number_text.h"

#include <tqui/pen_sets.h>

#include <tqio/dwg_export.h>

namespace {

constexpr DialogText kTexts[] = {
    {kCaption, "SetPlotStyle", "Set Plot Style"},
    {IDC_PLOT_STYLE_GROUP, "PlotStyle", "Plot Style"},
    {IDC_PLOT_USE_STYLE, "UsePlotStyle", "Use Plot Style"},
    {IDC_PLOT_SCALE_LABEL, "LineWeightScale", "Lineweight Scale:"},
    {IDC_PLOT_MODEL_SPACE_ONLY, "ForModel", "Scale just for Model Space"},
    {IDC_PLOT_DEFAULT_LINE_WEIGHT, "EnableLineweight", "Use default Lineweight"},
    {IDC_PLOT_PEN_SET_LABEL, "CurPenSet", "Current Pen-Set:"},
    {IDC_PLOT_USE_PEN_SET, "BatchUsePintColorSet", "Use Print Pen-Set"},
    {IDC_PLOT_EDIT_PENS, "PenSet", "Pen Set..."},
    {IDC_PLOT_COLOR_MODE_LABEL, "BatchColor", "Color"},
    {IDC_PLOT_MIN_WIDTH_LABEL, "SetMinPenWidth", "Set minimum value of width"},
    {IDC_PLOT_BACKGROUND, "SelectBkColor", "Background Color..."},
    {IDC_PLOT_ALL_LAYOUTS, "ForAllLayouts", "Apply to all layouts"},
    {IDOK, "BatchOk", "&Ok"},
    {IDCANCEL, "BatchClose", "&Close"},
};

/// In the order of ExportColorMode.
constexpr LanguageText kColorModes[] = {
    {"ExportDlgTrueColors", "True colors"},
    {"ExportDlgGray", "Gray colors"},
    {"ExportDlgBlack", "All are Black"},
};

constexpr LanguageText kScaleError{"BatchErrScale", "The value of the scale isn't correct!"};

constexpr short kWhiteIndex = 7;
constexpr short kScaleDecimals = 4;
constexpr double kSmallestScale = 0.0001;
constexpr float kLargestMinWidth = 100;
constexpr float kLargestShownMinWidth = 99.99f;

/// Always written with a point, and read with the user's decimal separator too.
constexpr char kScaleSeparator = '.';

/// 1 in place of a scale that cannot be used.
double usableScale(double scale) {
    // 0.0001 itself is kept; 0.00005, 0 and -2 become 1.
    return scale < kSmallestScale ? 1.0 : scale;
}

} // namespace

CPlotStyleDlg::CPlotStyleDlg(const PlotStyleSettings& style, int flags, CWnd* parent)
    : CDialog(IDD_PLOT_STYLE, parent), m_style(style), m_flags(flags),
      m_bkColorIndex(GetTrueColorIndex(style.bkColor)) {
    // A pen set and the default line weight exclude each other; when a caller asks for both, the
    // pen set wins.
    if (m_style.usePenSet)
        m_style.scaleLineWeight = false;
}

const fx::MessageMap& CPlotStyleDlg::GetMessageMap() const {
    static const fx::MessageMap map{
        CDialog::GetMessageMap(),
        {
            fx::onCommand<&CPlotStyleDlg::OnUsePlotStyle>(IDC_PLOT_USE_STYLE),
            fx::onCommand<&CPlotStyleDlg::OnUsePenSet>(IDC_PLOT_USE_PEN_SET),
            fx::onCommand<&CPlotStyleDlg::OnDefaultLineWeight>(IDC_PLOT_DEFAULT_LINE_WEIGHT),
            fx::onCommand<&CPlotStyleDlg::OnEditPens>(IDC_PLOT_EDIT_PENS),
            fx::onControl<&CPlotStyleDlg::OnColorMode>(CBN_SELCHANGE, IDC_PLOT_COLOR_MODE),
            fx::onCommand<&CPlotStyleDlg::OnBackground>(IDC_PLOT_BACKGROUND),
        },
    };
    return map;
}

void CPlotStyleDlg::DoDataExchange(CDataExchange& exchange) {
    DDX_Control(exchange, IDC_PLOT_COLOR_MODE, m_colorMode);
    DDX_Control(exchange, IDC_PLOT_SCALE, m_scale);
    DDX_Control(exchange, IDC_PLOT_PEN_SET_NAME, m_penSetName);
    DDX_Control(exchange, IDC_PLOT_BACKGROUND, m_background);
    DDX_Check(exchange, IDC_PLOT_USE_STYLE, m_style.usePlotStyle);
    DDX_Check(exchange, IDC_PLOT_USE_PEN_SET, m_style.usePenSet);
    DDX_Check(exchange, IDC_PLOT_MODEL_SPACE_ONLY, m_style.modelSpaceOnly);
    DDX_Check(exchange, IDC_PLOT_DEFAULT_LINE_WEIGHT, m_style.scaleLineWeight);
    DDX_Text(exchange, IDC_PLOT_MIN_WIDTH, m_style.minPenWidth);
    DDV_MinMax(exchange, m_style.minPenWidth, 0, kLargestMinWidth);
}

bool CPlotStyleDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    applyTexts(*this, kTexts);

    // The bold font is the label's own font with another weight. It lives in a member because a
    // control uses a font without owning it.
    LOGFONTA bold = CFont::Describe(m_penSetName.GetFont());
    bold.lfWeight = FW_BOLD;
    m_boldFont = CFont(bold);
    m_penSetName.SetFont(m_boldFont);
    showPenSetName();

    showLocaleDouble(m_scale, m_style.lineWeightScale, kScaleDecimals, kScaleSeparator);
    setItems(m_colorMode, kColorModes);
    m_colorMode.SetCurSel(m_style.colorMode);
    m_background.SetColor(m_style.bkColor);
    // The sign of the value tells whether the background is offered at all, its size whether the
    // box is ticked, so a negative one can tick the box too.
    CheckDlgButton(IDC_PLOT_ALL_LAYOUTS, m_style.bkColorForAllLayouts == PlotStyleSettings::kAllLayouts ||
                                             m_style.bkColorForAllLayouts == -PlotStyleSettings::kAllLayouts);

    ShowDlgItems({IDC_PLOT_COLOR_MODE_LABEL, IDC_PLOT_COLOR_MODE}, !(m_flags & TqUI::kHideColorMode));
    // 99.99 still shows the controls, 100 hides them. Hidden, they take part in the exchange all
    // the same.
    ShowDlgItems({IDC_PLOT_MIN_WIDTH_LABEL, IDC_PLOT_MIN_WIDTH, IDC_PLOT_MIN_WIDTH_UNIT},
                 !(m_style.minPenWidth > kLargestShownMinWidth));
    ShowDlgItems({IDC_PLOT_BACKGROUND, IDC_PLOT_ALL_LAYOUTS}, offersBackground());
    // Needs the check boxes filled in by the exchange; it goes on to OnUsePenSet. OnColorMode in
    // turn reads the selection made above and turns the background white if that is kBlackOnWhite.
    OnUsePlotStyle();
    OnColorMode();
    return true;
}

void CPlotStyleDlg::OnOK() {
    // Where the background was not offered, the caller's value goes back unchanged.
    if (offersBackground())
        m_style.bkColorForAllLayouts = IsDlgButtonChecked(IDC_PLOT_ALL_LAYOUTS)
                                           ? PlotStyleSettings::kAllLayouts
                                           : PlotStyleSettings::kCurrentLayout;
    // An exception while the number is read keeps the dialog open with the focus in the scale.
    try {
        // The number that the text begins with, unless the user left the scale alone.
        if (!showsLocaleDouble(m_scale, m_style.lineWeightScale, kScaleDecimals, kScaleSeparator))
            m_style.lineWeightScale = leadingNumber(m_scale.GetWindowText());
        m_style.lineWeightScale = usableScale(m_style.lineWeightScale);
    } catch (const std::exception&) {
        showMessage(kScaleError);
        return GotoDlgCtrl(IDC_PLOT_SCALE);
    }
    // Set before the base class ends the dialog, as the caller reads the style right after.
    m_style.colorMode = m_colorMode.GetCurSel();
    CDialog::OnOK();
}

void CPlotStyleDlg::OnUsePlotStyle() {
    EnableDlgItems({IDC_PLOT_SCALE_LABEL, IDC_PLOT_SCALE, IDC_PLOT_MODEL_SPACE_ONLY,
                    IDC_PLOT_DEFAULT_LINE_WEIGHT, IDC_PLOT_USE_PEN_SET, IDC_PLOT_PEN_SET_LABEL,
                    IDC_PLOT_PEN_SET_NAME},
                   IsDlgButtonChecked(IDC_PLOT_USE_STYLE));
    // The pen button depends on both check boxes, so its state is worked out again there.
    OnUsePenSet();
}

void CPlotStyleDlg::OnUsePenSet() {
    const bool usePenSet = IsDlgButtonChecked(IDC_PLOT_USE_PEN_SET);
    if (usePenSet)
        CheckDlgButton(IDC_PLOT_DEFAULT_LINE_WEIGHT, false);
    EnableDlgItems({IDC_PLOT_EDIT_PENS}, usePenSet && IsDlgButtonChecked(IDC_PLOT_USE_STYLE));
}

void CPlotStyleDlg::OnDefaultLineWeight() {
    // Whichever way this box was switched, the pen set goes off, so the two are never on together;
    // both may be off. Unticking by code sends no click, hence the direct call.
    CheckDlgButton(IDC_PLOT_USE_PEN_SET, false);
    OnUsePenSet();
}

void CPlotStyleDlg::OnEditPens() {
    if (showSetPenDialog() == TqUI::kOk)
        TqUI::g_printPenSet.UpdatePenSetsToRegistry();
    // An editor that was cancelled may have changed the current set too.
    showPenSetName();
}

// Fixes the background at white and locks its controls. Going to another mode unlocks them but
// leaves the white, as the earlier colour is not kept.
void CPlotStyleDlg::OnColorMode() {
    const bool allBlack = m_colorMode.GetCurSel() == kBlackOnWhite;
    if (allBlack)
        setBackground(kWhiteIndex);
    EnableDlgItems({IDC_PLOT_BACKGROUND, IDC_PLOT_ALL_LAYOUTS}, !allBlack);
}

void CPlotStyleDlg::OnBackground() {
    // A true colour stays as it is unless another index is picked.
    if (const short picked = SelectColor(m_bkColorIndex); picked != m_bkColorIndex)
        setBackground(picked);
}

void CPlotStyleDlg::showPenSetName() {
    const CString& name = TqUI::g_printPenSet.getCurPenWidthColorName();
    m_penSetName.SetWindowText("\"" + (name.IsEmpty() ? CString("None") : name) + "\"");
}

void CPlotStyleDlg::setBackground(short colorIndex) {
    // The index, the style and the shown box change together, so the picker next opens with the
    // colour on view.
    m_bkColorIndex = colorIndex;
    m_style.bkColor = GetColorIndex(colorIndex);
    m_background.SetColor(m_style.bkColor);
}

bool showPlotStyleDialog(bool* usePlotStyle, bool* usePenSet, bool* modelSpaceOnly, bool* scaleLineWeight,
                         double* lineWeightScale, int* colorMode, int flags, float* minPenWidth,
                         COLORREF* bkColor, int* bkColorForAllLayouts) {
    // A single null pointer makes the call fail before the dialog appears.
    if (!usePlotStyle || !usePenSet || !modelSpaceOnly || !scaleLineWeight || !lineWeightScale ||
        !colorMode || !minPenWidth || !bkColor || !bkColorForAllLayouts)
        return false;
    // The values are matched to the members by position, so their order has to follow the
    // declaration of PlotStyleSettings.
    CPlotStyleDlg dialog({*usePlotStyle, *usePenSet, *modelSpaceOnly, *scaleLineWeight, *lineWeightScale,
                          *colorMode, *minPenWidth, *bkColor, *bkColorForAllLayouts},
                         flags);
    // On Cancel nothing has been written through the pointers.
    if (dialog.DoModal() != IDOK)
        return false;
    const PlotStyleSettings& style = dialog.style();
    *usePlotStyle = style.usePlotStyle;
    *usePenSet = style.usePenSet;
    *modelSpaceOnly = style.modelSpaceOnly;
    *scaleLineWeight = style.scaleLineWeight;
    *lineWeightScale = style.lineWeightScale;
    *colorMode = style.colorMode;
    *minPenWidth = style.minPenWidth;
    *bkColor = style.bkColor;
    *bkColorForAllLayouts = style.bkColorForAllLayouts;
    return true;
}
