/*
 * Drives the picture panel inside the file save dialog. The constructor settles the format and
 * OnInitDone the other options, from which it fills the controls. While the dialog is open, a new
 * area or format reaches m_options at once, but the check boxes, quality, overstriking and scale
 * wait in their controls until readControls collects them, for OK or for picking a window. The
 * size edits follow each other through followEdit, and m_updating keeps the dialog's own writes
 * from passing for typing.
 */
#include "printing/save_bmp_dlg.h"

#include "controls/dialog_texts.h"
#include "controls/locale_exchange.h"
#include "controls/text_fitting.h"
#include "printing/raster_size.h"
#include "resources/save_raster_ids.h"
#include "util/number_text.h"
#include "util/truncate.h"

#include <tqui/print_job.h>

#include <algorithm>

namespace {

constexpr DialogText kTexts[] = {
    {IDC_RASTER_AREA_LABEL, "SaveBmpSaveArea", "Save Area"},
    {IDC_RASTER_PICK_WINDOW, "PickWindow", "Pick window <"},
    {IDC_RASTER_WIDTH_LABEL, "SaveBmpWidth", "Width"},
    {IDC_RASTER_HEIGHT_LABEL, "SaveBmpHeight", "Height"},
    {IDC_RASTER_WINDOW_SIZE, "SaveBmpWinSize", "Window size"},
    {IDC_RASTER_CONSTRAIN, "SaveBmpLockSize", "Constrain proportion"},
    {IDC_RASTER_USE_SCALE, "SaveBmpInputScale", "Sca&le"},
    {IDC_RASTER_QUALITY_LABEL, "JpegQuality", "Jpeg quality"},
    {IDC_RASTER_QUALITY_LOW, "JpegLow", "low"},
    {IDC_RASTER_QUALITY_HIGH, "JpegHigh", "high"},
    {IDC_RASTER_MASK, "SaveBmpIncludeMask", "Include mask bitmap"},
    {IDC_RASTER_LINE_STEP_LABEL, "BatchAllPaperOverstriking", "Overstriking"},
};

// A position in the area list is cast to SaveArea and back, so this order has to match that type;
// the layout, when there is one, comes behind these as position 3.
constexpr LanguageText kViewAndWindowAreas[] = {
    {"SaveBmpCurDisplay", "Current Display"},
    {"SaveBmpPickWindow", "Pick Window"},
    {"SaveBmpZoomExt", "Zoom Extent"},
};
constexpr LanguageText kLayoutArea{"SaveBmpCurLayout", "Current Layout"};

constexpr LanguageText kTitle{"SaveBmpTitle", "Save as raster file"};
constexpr LanguageText kFileSize{"SaveBmpFileSize", "Bitmap file size:"};
constexpr LanguageText kMovingQuality{"JpegQuality", "&Jpeg quality"};
constexpr LanguageText kNoWindow{"SaveWindowPrompt",
                                 "Warning: You should pick window before you save to file."};

constexpr short kScaleDecimals = 8;
constexpr int kQualityPage = 2;

/// The number that an edit's text begins with; 0 when there is none.
int lengthIn(const CString& text) {
    return std::max(truncateToInt(leadingNumber(text)), 0);
}

} // namespace

CSaveBmpDlg::CSaveBmpDlg(Mode mode, const char* defaultExtension, const char* fileName, DWORD flags,
                         const char* filter, CWnd* parent, int format)
    : CFileDialog(mode, defaultExtension, nullptr, flags | OFN_HIDEREADONLY, filter, parent) {
    SetTemplate(IDD_SAVE_RASTER);
    // Takes just the format from the stored options. The rest waits for chooseInitialOptions,
    // since the creator can set m_readSettings only after construction.
    m_options.format = format > 0 ? rasterFormatOf(format) : RasterOptions::load().format;
    m_ofn.nFilterIndex = static_cast<DWORD>(m_options.format);
    SetFileName(withRasterExtension(fileName, m_options.format));
}

const fx::MessageMap& CSaveBmpDlg::GetMessageMap() const {
    static const fx::MessageMap map{
        CFileDialog::GetMessageMap(),
        {
            fx::onControl<&CSaveBmpDlg::OnAreaChange>(CBN_SELCHANGE, IDC_RASTER_AREA),
            fx::onCommand<&CSaveBmpDlg::OnPickWindow>(IDC_RASTER_PICK_WINDOW),
            fx::onControl<&CSaveBmpDlg::OnWidthChange>(EN_CHANGE, IDC_RASTER_WIDTH),
            fx::onControl<&CSaveBmpDlg::OnHeightChange>(EN_CHANGE, IDC_RASTER_HEIGHT),
            fx::onCommand<&CSaveBmpDlg::showAreaSize>(IDC_RASTER_WINDOW_SIZE),
            fx::onCommand<&CSaveBmpDlg::OnUseScale>(IDC_RASTER_USE_SCALE),
            fx::onControl<&CSaveBmpDlg::showScaledSize>(EN_CHANGE, IDC_RASTER_SCALE),
            fx::onMessage<&CSaveBmpDlg::OnQualityMove>(WM_HSCROLL),
        },
    };
    return map;
}

// The first exchange also attaches the list and slider members, so UpdateData has to run before
// anything uses them.
void CSaveBmpDlg::DoDataExchange(CDataExchange& exchange) {
    DDX_Control(exchange, IDC_RASTER_AREA, m_areas);
    DDX_Control(exchange, IDC_RASTER_QUALITY, m_quality);
    DDX_Control(exchange, IDC_RASTER_LINE_STEP, m_lineSteps);
    DDX_Check(exchange, IDC_RASTER_CONSTRAIN, m_options.constrainProportion);
    DDX_Check(exchange, IDC_RASTER_USE_SCALE, m_options.useScale);
    DDX_Check(exchange, IDC_RASTER_MASK, m_options.includeMask);
}

// The options are settled before UpdateData shows them, and the slider gets its range before its
// position, which it would otherwise clamp to the old range. The scale is shown before
// showAreaSize, which reads it back from its edit.
void CSaveBmpDlg::OnInitDone() {
    m_windowPicked = false;
    chooseInitialOptions();
    UpdateData(false);
    fillLists();
    m_quality.SetRange(RasterOptions::kLowestQuality, RasterOptions::kHighestQuality);
    m_quality.SetTicFreq(1);
    m_quality.SetPageSize(kQualityPage);
    m_quality.SetPos(m_options.jpegQuality);

    showLocaleDouble(GetDlgItem(IDC_RASTER_SCALE), m_options.scale, kScaleDecimals);
    showAreaSize();
    enableControls();
    applyTexts(*this, kTexts);
    ::SetWindowTextA(GetFrame(), kTitle.lookUp());
    if (m_options.area == SaveArea::window)
        notifyArea();
}

void CSaveBmpDlg::OnTypeChange() {
    m_options.format = rasterFormatOf(m_ofn.nFilterIndex);
    SetFileName(withRasterExtension(GetFileName(), m_options.format));
    enableControls();
}

bool CSaveBmpDlg::OnFileNameOK() {
    readControls();
    m_options.save(/*withScale=*/typedScale().has_value());
    return true;
}

// A window that has not been picked brings a warning but stays selected.
void CSaveBmpDlg::OnAreaChange() {
    m_options.area = static_cast<SaveArea>(m_areas.GetCurSel());
    if (!isAreaAvailable())
        showMessage(kNoWindow);
    showAreaSize();
    enableControls();
    notifyArea();
}

// With a kept aspect of 1.5, typing a width of 300 puts 200 into the height.
void CSaveBmpDlg::OnWidthChange() {
    followEdit(IDC_RASTER_HEIGHT, heightForWidth(typedSize().cx, keptAspect()));
}

void CSaveBmpDlg::OnHeightChange() {
    followEdit(IDC_RASTER_WIDTH, widthForHeight(typedSize().cy, keptAspect()));
}

// Scaling and the constrained proportion exclude each other. Switching the scale off neither
// restores the check mark nor resets the size: the last scaled one stays, now open to editing.
void CSaveBmpDlg::OnUseScale() {
    if (IsDlgButtonChecked(IDC_RASTER_USE_SCALE))
        CheckDlgButton(IDC_RASTER_CONSTRAIN, false);
    enableControls();
    showScaledSize();
}

void CSaveBmpDlg::OnQualityMove() {
    SetDlgItemText(IDC_RASTER_QUALITY_LABEL,
                   kMovingQuality.lookUp() + CString::Format(" : %d", m_quality.GetPos()));
}

// Collects the choices before the dialog goes away. A second run of the same object continues from
// them only with m_readSettings off; otherwise chooseInitialOptions loads the stored options over
// them.
void CSaveBmpDlg::OnPickWindow() {
    readControls();
    m_windowPicked = true;
    m_pickedPath = GetPathName();
    PostCancel();
}

void CSaveBmpDlg::chooseInitialOptions() {
    if (m_readSettings)
        m_options = RasterOptions::load();
    // Loading replaces the format that the constructor chose, so it is taken again from the filter
    // index.
    m_options.format = rasterFormatOf(m_ofn.nFilterIndex);
    // A stored area may not exist this time, such as a layout when the host has none, and would
    // then have no item to select in the list.
    if (!isAreaAvailable())
        m_options.area = SaveArea::display;
    if (m_options.useScale)
        m_options.constrainProportion = false;
}

void CSaveBmpDlg::fillLists() {
    setItems(m_areas, kViewAndWindowAreas);
    if (m_hasLayout)
        m_areas.AddString(kLayoutArea.lookUp());
    m_areas.SetCurSel(static_cast<int>(m_options.area));

    for (int step = 0; step <= RasterOptions::kMaxLineStep; ++step)
        m_lineSteps.AddString(CString::Format("%d", step));
    m_lineSteps.SetCurSel(m_options.lineStep);
}

// Reads the scale's check box itself, because m_options.useScale is out of date until
// readControls. The proportion can be chosen for a view only, as a window and a layout bring their
// own.
void CSaveBmpDlg::enableControls() {
    const bool useScale = IsDlgButtonChecked(IDC_RASTER_USE_SCALE);
    EnableDlgItems({IDC_RASTER_SCALE}, useScale);
    EnableDlgItems({IDC_RASTER_WIDTH_LABEL, IDC_RASTER_WIDTH, IDC_RASTER_HEIGHT_LABEL, IDC_RASTER_HEIGHT,
                    IDC_RASTER_WINDOW_SIZE},
                   !useScale);
    EnableDlgItems({IDC_RASTER_CONSTRAIN}, !useScale && areaIsView());
    EnableDlgItems(
        {IDC_RASTER_QUALITY_LABEL, IDC_RASTER_QUALITY, IDC_RASTER_QUALITY_LOW, IDC_RASTER_QUALITY_HIGH},
        m_options.format == RasterFormat::jpg);
}

void CSaveBmpDlg::notifyArea() const {
    if (m_notifyWindow)
        m_notifyWindow->PostMessage(WM_PRINT_AREA_CHANGED, m_options.area == SaveArea::window);
}

void CSaveBmpDlg::readControls() {
    UpdateData();
    m_options.jpegQuality = m_quality.GetPos();
    m_options.lineStep = m_lineSteps.GetCurSel();
    // A scale that cannot be read leaves the previous one in place.
    m_options.scale = typedScale().value_or(m_options.scale);
    m_pictureSize = typedSize();
}

// Corners (10,10) and (10,50) have no width between them, so they count as no window.
bool CSaveBmpDlg::isAreaAvailable() const {
    if (m_options.area == SaveArea::window)
        return areaSize().cx > 0 && areaSize().cy > 0;
    return areaIsView() || m_hasLayout;
}

/// The display and the extents both have the size of the host's view, and no proportion of their own.
bool CSaveBmpDlg::areaIsView() const {
    return m_options.area == SaveArea::display || m_options.area == SaveArea::extents;
}

CSize CSaveBmpDlg::areaSize() const {
    if (areaIsView())
        return m_windowSize;
    return m_options.area == SaveArea::layout ? m_layoutSize
                                              : sizeBetween(m_pickedCorners[0], m_pickedCorners[1]);
}

/// 0 while the two sides are free.
double CSaveBmpDlg::keptAspect() const {
    // The check box matters for a view alone; a layout or a picked window keeps its proportion
    // whatever the box says.
    if (areaIsView())
        return IsDlgButtonChecked(IDC_RASTER_CONSTRAIN) ? aspectOf(m_windowSize) : 0;
    return m_options.area == SaveArea::layout ? m_layoutAspect : m_pickedAspect;
}

CSize CSaveBmpDlg::typedSize() const {
    return {lengthIn(GetDlgItemText(IDC_RASTER_WIDTH)), lengthIn(GetDlgItemText(IDC_RASTER_HEIGHT))};
}

std::optional<double> CSaveBmpDlg::typedScale() const {
    return readLocaleDouble(GetDlgItem(IDC_RASTER_SCALE), m_options.scale, kScaleDecimals);
}

void CSaveBmpDlg::showAreaSize() {
    showSize(areaSize());
    showScaledSize();
}

/// Does nothing unless a valid scale is in use.
void CSaveBmpDlg::showScaledSize() {
    // An unreadable scale becomes 0 and so leaves the size as it is, for instance while the edit
    // is empty between two entries.
    const double scale = typedScale().value_or(0);
    if (!IsDlgButtonChecked(IDC_RASTER_USE_SCALE) || scale <= 0)
        return;
    // A view is scaled from the display's width and height, not from its pixel size. The other
    // areas scale their pixels: a layout of 800 x 600 at 0.5 gives 400 x 300.
    showSize(areaIsView() ? scaledSize(m_displayWidth, m_displayHeight, scale)
                          : scaledSize(areaSize().cx, areaSize().cy, scale));
}

void CSaveBmpDlg::showSize(CSize size) {
    showLength(IDC_RASTER_WIDTH, size.cx);
    showLength(IDC_RASTER_HEIGHT, size.cy);
}

void CSaveBmpDlg::showLength(int editId, int length) {
    // Setting an edit's text sends EN_CHANGE before the call returns, which leads back into
    // followEdit. Without the flag, the side just computed would recompute the one being typed,
    // and rounding could change it under the user's hands.
    const auto updating = fx::scopedValue(m_updating, true);
    SetDlgItemText(editId, CString::Format("%d", length));
    showEstimate();
}

void CSaveBmpDlg::followEdit(int otherEditId, std::optional<int> otherLength) {
    if (m_updating)
        return;
    // Without a picked window's aspect, both sides go back to 0, also the one just typed.
    // Otherwise the other side follows, or, when the sides are free, just the estimate does.
    if (m_options.area == SaveArea::window && m_pickedAspect == 0)
        showSize({});
    else if (otherLength)
        showLength(otherEditId, *otherLength);
    else
        showEstimate();
}

void CSaveBmpDlg::showEstimate() {
    setGroupCaption(GetDlgItem(IDC_RASTER_FILE_SIZE),
                    kFileSize.lookUp() + (" " + formatFileSizeEstimate(typedSize())));
}
