/*
 * Runs the print dialog on the host's job record, starting from the stored settings. Changes of
 * paper, unit, area or rotation end in refitAndRecentre, which shows the fitted scale first and
 * the centred offsets after it, because the offsets depend on the scale. Print and Preview both
 * turn the fields into device values through computePlacement; Print then saves the settings and
 * closes, while Preview puts the record's scale and offsets back. The number of copies travels in
 * the printer's device mode, not in the record.
 */
#include "printing/print_dlg.h"

#include "controls/dialog_texts.h"
#include "controls/locale_exchange.h"
#include "printing/plot_style.h"
#include "printing/preview_dlg.h"
#include "printing/printer_metrics.h"
#include "resources/print_ids.h"
#include "util/number_text.h"

#include <tqui/pen_sets.h>
#include <tqui/plot_style.h>

#include <fx/global_memory.h>

namespace {

constexpr DialogText kTexts[] = {
    {kCaption, "PrintDlgCaption", "Print Configuration Dialog"},
    {IDOK, "PrintPrint", "Print"},
    kCancelText,
    {IDC_PRINT_COPIES_LABEL, "PrintCopies", "Print &Copies"},
    {IDC_PRINT_AREA_GROUP, "PrintGroupArea", "Print Area"},
    {IDC_PRINT_DISPLAY, "PrintDisplay", "Dis&play"},
    {IDC_PRINT_WINDOW, "PrintWindow", "&Window"},
    {IDC_PRINT_LAYOUT, "PrintLayout", "&Current Layout"},
    {IDC_PRINT_WINDOW_PICK, "PrintWinPick", "Wi&ndow Pick<"},
    {IDC_PRINT_PAPER_GROUP, "PrintGroupPapaSize", "Paper Size"},
    {IDC_PRINT_INCH, "PrintInch", "&Inch"},
    {IDC_PRINT_MM, "Printmm", "&mm"},
    {IDC_PRINT_SCALE_GROUP, "PrintGroupScale", "Scale, Rotation and Origin"},
    {IDC_PRINT_ROTATION_LABEL, "PrintRotate", "&Rotation degree"},
    {IDC_PRINT_OFFSET_X_LABEL, "PrintOffsetX", "Offset &X"},
    {IDC_PRINT_OFFSET_Y_LABEL, "PrintOffsetY", "&Y"},
    {IDC_PRINT_CENTER, "PrintCenter", "C&enter print"},
    {IDC_PRINT_DRAWING_UNITS_LABEL, "PrintDrawingUnit", "Drawing Units"},
    {IDC_PRINT_FIT, "PrintScaleFit", "Scaled &to Fit"},
    {IDC_PRINT_PENS_GROUP, "PrintPenSetsGroup", "Pen Sets"},
    {IDC_PRINT_PLOT_STYLE, "PrintPenWidthSet", "&Set plot style..."},
    {IDC_PRINT_PREVIEW, "PrintPreview", "Pre&view ..."},
};

// These are kept out of the table because showPrinter and showPaper choose between them or join
// them with a printer name or a paper size.
constexpr LanguageText kDeviceSet{"PrintDevice", "&Device Set ..."};
constexpr LanguageText kPaperSize{"PrintPaperSize", "Paper Size"};
constexpr LanguageText kPaperSizeBy{"PrintPaperSizeBy", "by"};
constexpr LanguageText kPrintInches{"PrintUnitInch", "Print Inches"};
constexpr LanguageText kPrintMillimetres{"PrintUnitmm", "Print mm"};

constexpr short kFieldDecimals = 6;
constexpr short kPaperDecimals = 2;
/// The device mode holds them in a short.
constexpr int kMaxCopies = SHRT_MAX;
/// Without TqUI::kHideColorMode.
constexpr int kPlotStyleFlags = 1;

// The device mode, the metrics and the Device Set button all use this one setup dialog, so a
// printer chosen there counts everywhere at once.
CPrintDialog& printSetup() {
    return TqUI::g_printPenSet.getPrintSetDlg();
}

// Callers have to test the result before they use it, and it should live only as long as the
// access.
CGlobalLock<DEVMODEA> deviceMode() {
    return CGlobalLock<DEVMODEA>(printSetup().m_pd.hDevMode);
}

int buttonOf(PrintSettings::Area area) {
    using enum PrintSettings::Area;
    return area == layout ? IDC_PRINT_LAYOUT : area == window ? IDC_PRINT_WINDOW : IDC_PRINT_DISPLAY;
}

// Returns a reference into the record itself. selectedArea keeps its address, so the record must
// not move while the dialog or its caller uses that pointer.
PrintArea& areaOf(PrintJobParams& job, PrintSettings::Area area) {
    using enum PrintSettings::Area;
    return area == layout ? job.layoutArea : area == window ? job.windowArea : job.displayArea;
}

} // namespace

CPrintDlg::CPrintDlg(CWnd* parent, PrintJobParams& job) : CDialog(IDD_PRINT, parent), m_job(job) {
    // Drops the choice of an earlier showing. It stays null until selectArea runs, so the code
    // that fits, centres or previews checks it first.
    m_job.selectedArea = nullptr;
}

const fx::MessageMap& CPrintDlg::GetMessageMap() const {
    // Leaving a scale field has a handler because centred offsets follow from the scale. The
    // offset fields have none, as no other field is computed from them.
    static const fx::MessageMap map{
        CDialog::GetMessageMap(),
        {
            fx::onCommand<&CPrintDlg::OnDeviceSet>(IDC_PRINT_DEVICE),
            fx::onNotify<&CPrintDlg::OnCopiesSpin>(UDN_DELTAPOS, IDC_PRINT_COPIES_SPIN),
            fx::onCommand<&CPrintDlg::OnAreaChosen>(IDC_PRINT_DISPLAY),
            fx::onCommand<&CPrintDlg::OnAreaChosen>(IDC_PRINT_WINDOW),
            fx::onCommand<&CPrintDlg::OnAreaChosen>(IDC_PRINT_LAYOUT),
            fx::onCommand<&CPrintDlg::OnWindowPick>(IDC_PRINT_WINDOW_PICK),
            fx::onCommand<&CPrintDlg::showPaper>(IDC_PRINT_INCH),
            fx::onCommand<&CPrintDlg::showPaper>(IDC_PRINT_MM),
            fx::onControl<&CPrintDlg::refitAndRecentre>(CBN_SELCHANGE, IDC_PRINT_ROTATION),
            fx::onCommand<&CPrintDlg::OnCentre>(IDC_PRINT_CENTER),
            fx::onCommand<&CPrintDlg::OnFit>(IDC_PRINT_FIT),
            fx::onControl<&CPrintDlg::OnScaleFieldLeft>(EN_KILLFOCUS, IDC_PRINT_PAPER_UNITS),
            fx::onControl<&CPrintDlg::OnScaleFieldLeft>(EN_KILLFOCUS, IDC_PRINT_DRAWING_UNITS),
            fx::onCommand<&CPrintDlg::OnPlotStyle>(IDC_PRINT_PLOT_STYLE),
            fx::onCommand<&CPrintDlg::OnPreview>(IDC_PRINT_PREVIEW),
        },
    };
    return map;
}

void CPrintDlg::DoDataExchange(CDataExchange& exchange) {
    DDX_Control(exchange, IDC_PRINT_DRAWING_UNITS, m_drawingUnitsEdit);
    DDX_Control(exchange, IDC_PRINT_PAPER_UNITS, m_paperUnitsEdit);
    DDX_Control(exchange, IDC_PRINT_OFFSET_Y, m_offsetYEdit);
    DDX_Control(exchange, IDC_PRINT_OFFSET_X, m_offsetXEdit);
    DDX_Control(exchange, IDC_PRINT_ROTATION, m_rotationList);
    DDX_Text(exchange, IDC_PRINT_COPIES, m_copies);
    // Checked only on the way from the controls to the member. The upper bound keeps the later
    // cast to the device mode's short from overflowing.
    if (exchange.IsSaving() && (m_copies < 1 || m_copies > kMaxCopies))
        exchange.Fail(kParamError.lookUp());
    DDX_Check(exchange, IDC_PRINT_TO_FILE, m_printToFile);
}

bool CPrintDlg::OnInitDialog() {
    // Set before the base class initialises the dialog, so that the first data exchange shows the
    // record's choice.
    m_printToFile = m_job.printToFile;
    CDialog::OnInitDialog();
    applyTexts(*this, kTexts);
    showPrinter();
    EnableDlgItems({IDC_PRINT_LAYOUT}, m_job.hasLayout);

    if (m_job.windowAreaUnset)
        m_job.windowArea = m_job.displayArea;
    // What was loaded is remembered before the user can change a field, since saveSettings looks
    // back at it. Forgetting first keeps nothing from before when no settings are stored.
    const auto stored = PrintSettings::load();
    m_storedSettings.forget();
    if (stored)
        m_storedSettings.remember(*stored);
    // With nothing stored the display area is selected without a message to the host; openOnArea
    // does send one.
    if (stored)
        openOnArea(stored->area);
    else
        selectArea(Area::display);
    showSettings(stored.value_or(PrintSettings()));
    // Has to follow showSettings: it reads the unit, rotation, fit and centre controls, and
    // overwrites the stored scale and offsets where those are to be computed.
    showPaper();

    // Offsets may be negative, while the two parts of the scale may not.
    m_offsetXEdit.SetCharFilter(0, FilterSignedDecimalChar);
    m_offsetYEdit.SetCharFilter(0, FilterSignedDecimalChar);
    m_paperUnitsEdit.SetCharFilter(0, FilterUnsignedDecimalChar);
    m_drawingUnitsEdit.SetCharFilter(0, FilterUnsignedDecimalChar);
    return true;
}

void CPrintDlg::OnOK() {
    // Enter in a number field applies the field.
    for (CEdit* field : {&m_offsetXEdit, &m_offsetYEdit, &m_paperUnitsEdit, &m_drawingUnitsEdit}) {
        // The dialog stays open in this case. A click on Print moves the focus to the button
        // first, so it passes this loop and goes on to print.
        if (field->HasFocus()) {
            field->SelectAll();
            return refitAndRecentre();
        }
    }
    if (!computePlacement())
        return;
    // Comes before the copies are checked, so the settings are kept even when UpdateData refuses
    // the copies and the dialog stays open.
    saveSettings();
    if (!UpdateData())
        return;
    keepCopies(m_copies);
    EndDialog(IDOK);
}

void CPrintDlg::OnDeviceSet() {
    if (printSetup().DoModal() != IDOK)
        return;
    // Another printer, or other properties of the same one, can change the copies, the paper and
    // the resolution, so both displays are renewed. Copies typed before give way to those of the
    // device mode.
    showPrinter();
    showPaper();
}

void CPrintDlg::OnCopiesSpin(const NMUPDOWN& change) {
    // A spin control counts downwards unless it is given a range, so its upper arrow reports -1.
    const int64_t copies = int64_t{GetDlgItemInt(*this, IDC_PRINT_COPIES, nullptr, FALSE)} - change.iDelta;
    // From 3 the upper arrow gives 3 - (-1) = 4. From 1 the lower arrow gives 0, which is ignored,
    // and a step past 32767 stays at 32767. The 64-bit sum cannot wrap, whatever unsigned number
    // was typed.
    if (change.iDelta != 0 && copies > 0)
        showCopies(static_cast<int>(std::min<int64_t>(copies, kMaxCopies)));
}

void CPrintDlg::OnAreaChosen() {
    // Has to come before the refit, which measures the area that selectedArea points to.
    chooseArea(checkedArea());
    refitAndRecentre();
}

void CPrintDlg::OnWindowPick() {
    // Nothing is validated here, so a half-filled dialog does not keep the user from picking a
    // window.
    saveSettings();
    // For the next showing, which takes them from the printer's settings; without a word about copies
    // that Print would refuse, which are not kept.
    if (const auto copies = typedCopies())
        keepCopies(*copies);
    EndDialog(kPickWindow);
}

void CPrintDlg::OnCentre() {
    // When the box is cleared, the last centred offsets stay in the fields as a start for editing.
    recentre();
    enableFields();
}

void CPrintDlg::OnFit() {
    enableFields();
    // A fitted scale also moves the centre, so the offsets are renewed along with it.
    refitAndRecentre();
}

void CPrintDlg::OnScaleFieldLeft() {
    // Taking the focus back to a bad field would swallow the click that moved it, one on Cancel included.
    const auto moving = fx::scopedValue(m_focusIsMoving, true);
    // The flag lets computeScale read the fields without refuseField pulling the focus back. The
    // fit is not renewed, since it does not depend on what was typed.
    recentre();
}

void CPrintDlg::OnPlotStyle() {
    PlotStyleSettings style;
    const bool stored = loadPlotStyleDialogFromRegistry(printPlotStyleKey(), &style);
    // Set after loading, so it replaces whatever the registry held for this field.
    style.bkColorForAllLayouts = PlotStyleSettings::kNoBackground;
    SharedState<PlotStyleSettings> shown;
    // Defaults are not remembered as if they had been stored.
    if (stored)
        shown.remember(style);
    // The dialog writes the choices into `style` through these pointers, and only a confirmed
    // dialog leads to a save.
    if (showPlotStyleDialog(&style.usePlotStyle, &style.usePenSet, &style.modelSpaceOnly,
                            &style.scaleLineWeight, &style.lineWeightScale, &style.colorMode, kPlotStyleFlags,
                            &style.minPenWidth, &style.bkColor, &style.bkColorForAllLayouts))
        shown.save(style, [](const PlotStyleSettings& confirmed) {
            return savePlotStyleToRegistry(printPlotStyleKey(), &confirmed);
        });
}

void CPrintDlg::OnPreview() {
    // Refused copies are told, but are nothing to a preview.
    UpdateData();

    // Only Print commits a placement to the record.
    const fx::ScopeExit restore([this, before = m_job] {
        // Runs on every way out, including the one where computeScale has already written a new
        // scale and computeOffsets then fails.
        m_job.scale = before.scale;
        m_job.offsetX = before.offsetX;
        m_job.offsetY = before.offsetY;
    });
    if (!computePlacement())
        return;
    // A typed scale and typed offsets need no area, so computePlacement can succeed without one.
    // The pointer is dereferenced just below.
    if (!m_job.selectedArea)
        return showMessage(kParamError);
    if (const auto printer = PrinterMetrics::of(printSetup())) {
        CPreviewDlg preview({
            .drawing = m_job.drawing,
            .area = *m_job.selectedArea,
            .scale = m_job.scale,
            .offset = {m_job.offsetX, m_job.offsetY},
            .rotation = rotation(),
            .physicalSize = printer->physical,
            .physicalOffset = printer->physicalOffset,
        });
        preview.DoModal();
    }
}

void CPrintDlg::showPrinter() {
    CString name = printSetup().GetDeviceName();
    // A single ampersand in a button's text would underline the next letter: "A&B" has to be set
    // as "A&&B" to show as it is.
    SetDlgItemText(IDC_PRINT_DEVICE, kDeviceSet.lookUp() + (" [" + name.Replace("&", "&&") + "]"));
    if (const auto mode = deviceMode())
        showCopies(mode->dmCopies);
}

// Applies the same range as DoDataExchange but shows no message: an empty field, 0 and 32768 all
// give nothing.
std::optional<int> CPrintDlg::typedCopies() const {
    BOOL isNumber = FALSE;
    const UINT copies = GetDlgItemInt(*this, IDC_PRINT_COPIES, &isNumber, FALSE);
    if (!isNumber || copies < 1 || copies > kMaxCopies)
        return std::nullopt;
    return static_cast<int>(copies);
}

// Both callers pass a number from 1 to kMaxCopies, so the cast keeps its value. Without a device
// mode the number is dropped.
void CPrintDlg::keepCopies(int copies) {
    if (const auto mode = deviceMode())
        mode->dmCopies = static_cast<short>(copies);
}

void CPrintDlg::showCopies(int copies) {
    // Not UpdateData, which would also undo a click on "Print to file".
    m_copies = copies;
    SetDlgItemInt(*this, IDC_PRINT_COPIES, copies, TRUE);
}

/// Shows everything that depends on the printer's paper or on the unit.
void CPrintDlg::showPaper() {
    // When the printer gives no metrics, the record keeps its earlier paper size and the label
    // shows that one.
    readPaperSize();
    const CString size = formatLocaleDouble(m_job.paperWidth, kPaperDecimals) + " " + kPaperSizeBy.lookUp() +
                         " " + formatLocaleDouble(m_job.paperHeight, kPaperDecimals);
    SetDlgItemText(IDC_PRINT_PAPER_SIZE, kPaperSize.lookUp() + (" " + size));
    SetDlgItemText(IDC_PRINT_PAPER_UNITS_LABEL,
                   (inMillimetres() ? kPrintMillimetres : kPrintInches).lookUp());
    refitAndRecentre();
}

void CPrintDlg::readPaperSize() {
    const auto printer = PrinterMetrics::of(printSetup());
    if (!printer)
        return;
    // The pixel counts do not depend on the unit, but width() and height() do: 2400 pixels at 300
    // dpi are 8 inches or 203.2 mm.
    const PrintablePaper printable{printer->printable, printer->dpi, inMillimetres()};
    m_job.physicalWidth = printer->physical.cx;
    m_job.physicalHeight = printer->physical.cy;
    m_job.printableWidth = printable.pixels.cx;
    m_job.printableHeight = printable.pixels.cy;
    m_job.paperWidth = printable.width();
    m_job.paperHeight = printable.height();
}

// Asks the printer and the unit buttons anew at each call, so there is no cached paper to go
// stale. Without metrics it is empty, and the callers then leave their fields alone.
std::optional<PrintablePaper> CPrintDlg::paper() const {
    const auto printer = PrinterMetrics::of(printSetup());
    if (!printer)
        return std::nullopt;
    return PrintablePaper{printer->printable, printer->dpi, inMillimetres()};
}

/// Chooses the stored area, and after it the window that the host says was picked.
void CPrintDlg::openOnArea(Area stored) {
    // A stored layout falls back to the display when this job has none. A value that is none of
    // the three areas selects nothing here.
    if (stored == Area::layout)
        chooseArea(m_job.hasLayout ? Area::layout : Area::display);
    else if (stored == Area::display || stored == Area::window)
        chooseArea(stored);
    // Comes last so that a picked window wins over the stored area, both in the buttons and in the
    // last message that the host receives.
    if (!m_job.windowAreaUnset)
        chooseArea(Area::window);
}

// The button and the pointer have to change together: checkedArea reads the one, and the scale and
// offset computations use the other.
void CPrintDlg::selectArea(Area area) {
    CheckRadioButton(IDC_PRINT_DISPLAY, IDC_PRINT_LAYOUT, buttonOf(area));
    m_job.selectedArea = &areaOf(m_job, area);
}

/// Selects the area and tells the host.
void CPrintDlg::chooseArea(Area area) {
    selectArea(area);
    // Posted rather than sent, so the dialog does not wait for the host. The parameter is 1 for
    // the window area and 0 for the other two.
    if (m_job.hostWindow)
        m_job.hostWindow->PostMessage(WM_PRINT_AREA_CHANGED, area == Area::window);
}

CPrintDlg::Area CPrintDlg::checkedArea() const {
    if (IsDlgButtonChecked(IDC_PRINT_LAYOUT))
        return Area::layout;
    return IsDlgButtonChecked(IDC_PRINT_WINDOW) ? Area::window : Area::display;
}

void CPrintDlg::refitAndRecentre() {
    // The scale fields have to be filled before the centring, which computes its offsets from the
    // resulting scale.
    if (IsDlgButtonChecked(IDC_PRINT_FIT))
        showFitScale();
    recentre();
}

void CPrintDlg::recentre() {
    if (IsDlgButtonChecked(IDC_PRINT_CENTER))
        showCentreOffsets();
}

void CPrintDlg::showFitScale() {
    const auto printable = paper();
    if (!printable || !m_job.selectedArea)
        return;
    const ScaleRatio ratio = fitRatio(*printable, *m_job.selectedArea, rotation());
    showNumber(IDC_PRINT_PAPER_UNITS, ratio.paperUnits);
    showNumber(IDC_PRINT_DRAWING_UNITS, ratio.drawingUnits);
}

void CPrintDlg::showCentreOffsets() {
    const auto printable = paper();
    if (!printable || !m_job.selectedArea)
        return;
    computeScale(); // Where it fails, the scale before is centred.
    // Takes the scale from the record, where computeScale has just put it.
    const PaperOffsets offsets = centreOffsets(*printable, *m_job.selectedArea, rotation(), m_job.scale);
    showNumber(IDC_PRINT_OFFSET_X, offsets.x);
    showNumber(IDC_PRINT_OFFSET_Y, offsets.y);
}

bool CPrintDlg::computeScale() {
    const auto printable = paper();
    if (!printable)
        return false;
    std::optional<double> scale;
    if (IsDlgButtonChecked(IDC_PRINT_FIT)) {
        // Computed from the area itself and not from the two fields, which show only six decimals.
        if (m_job.selectedArea)
            scale = fitScale(*printable, *m_job.selectedArea, rotation());
    } else if (const auto paperUnits = readScalePart(IDC_PRINT_PAPER_UNITS)) {
        // Read only once the paper units are good, so that at most one field is refused and the
        // focus goes to the first bad one.
        if (const auto drawingUnits = readScalePart(IDC_PRINT_DRAWING_UNITS))
            scale = ratioScale(*printable, {*paperUnits, *drawingUnits});
    }
    // A failure leaves the earlier scale in the record.
    if (scale)
        m_job.scale = *scale;
    return scale.has_value();
}

bool CPrintDlg::computeOffsets() {
    const auto printable = paper();
    // Each step needs the one before: without a paper nothing is read, and a bad X keeps Y from
    // being read and from taking the focus. The record gets both offsets or neither.
    const auto x = printable ? readOffset(IDC_PRINT_OFFSET_X) : std::nullopt;
    const auto y = x ? readOffset(IDC_PRINT_OFFSET_Y) : std::nullopt;
    if (!y)
        return false;
    const CPoint offsets = deviceOffsets(*printable, {*x, *y});
    m_job.offsetX = offsets.x;
    m_job.offsetY = offsets.y;
    return true;
}

/// Puts the scale and the offsets into the record, or tells the user that they cannot be used.
bool CPrintDlg::computePlacement() {
    if (computeScale() && computeOffsets())
        return true;
    showMessage(kParamError);
    return false;
}

std::optional<double> CPrintDlg::readScalePart(int id) {
    const auto value = number(id);
    // An empty optional compares as less than any number, so this one test refuses unreadable text
    // as well as zero and negative values.
    return value > 0.0 ? value : refuseField(id);
}

std::optional<double> CPrintDlg::readOffset(int id) {
    const auto value = number(id);
    // Only unreadable text is refused; zero and negative offsets are valid.
    return value ? value : refuseField(id);
}

// Returns nullopt so that the two readers can use it as the failing branch of their result.
std::nullopt_t CPrintDlg::refuseField(int id) {
    if (!m_focusIsMoving)
        GotoDlgCtrl(id);
    return std::nullopt;
}

void CPrintDlg::enableFields() {
    // A field whose value is computed is closed to typing, and opens again when its box is
    // cleared.
    EnableDlgItems({IDC_PRINT_OFFSET_X, IDC_PRINT_OFFSET_Y}, !IsDlgButtonChecked(IDC_PRINT_CENTER));
    EnableDlgItems({IDC_PRINT_PAPER_UNITS, IDC_PRINT_DRAWING_UNITS}, !IsDlgButtonChecked(IDC_PRINT_FIT));
}

/// All but the area.
void CPrintDlg::showSettings(const PrintSettings& settings) {
    CheckRadioButton(IDC_PRINT_INCH, IDC_PRINT_MM, settings.inMillimetres ? IDC_PRINT_MM : IDC_PRINT_INCH);
    // The stored rotation serves directly as the index in the list, so the order of the list's
    // entries matters.
    m_rotationList.SetCurSel(settings.rotation);
    showNumber(IDC_PRINT_OFFSET_X, settings.offsetX);
    showNumber(IDC_PRINT_OFFSET_Y, settings.offsetY);
    CheckDlgButton(IDC_PRINT_CENTER, settings.centre);
    showNumber(IDC_PRINT_PAPER_UNITS, settings.paperUnits);
    // The plain "1" bypasses showNumber, so no shown value is remembered for the field and
    // number() parses its text. saveSettings can then recognise the untouched 1 and leave the
    // value unstored.
    if (settings.drawingUnits)
        showNumber(IDC_PRINT_DRAWING_UNITS, *settings.drawingUnits);
    else
        SetDlgItemText(IDC_PRINT_DRAWING_UNITS, "1");
    CheckDlgButton(IDC_PRINT_FIT, settings.fit);
    enableFields();
}

/// Also writes the area, the rotation and the print-to-file choice into the record.
void CPrintDlg::saveSettings() {
    // Unreadable offsets are stored as 0 and unreadable paper units as 1, while unreadable drawing
    // units stay unset. This matters for a window pick, which gets here without any check.
    PrintSettings settings{
        .area = checkedArea(),
        .inMillimetres = inMillimetres(),
        .rotation = rotation(),
        .offsetX = number(IDC_PRINT_OFFSET_X).value_or(0),
        .offsetY = number(IDC_PRINT_OFFSET_Y).value_or(0),
        .centre = IsDlgButtonChecked(IDC_PRINT_CENTER),
        .paperUnits = number(IDC_PRINT_PAPER_UNITS).value_or(1),
        .drawingUnits = number(IDC_PRINT_DRAWING_UNITS),
        .fit = IsDlgButtonChecked(IDC_PRINT_FIT),
    };
    // A scale that was not stored shows as 1, and is 1.
    if (m_storedSettings.last() && !m_storedSettings.last()->drawingUnits && settings.drawingUnits == 1)
        settings.drawingUnits.reset();
    m_storedSettings.save(settings, [](const PrintSettings& changed) { return changed.save(); });
    m_job.selectedArea = &areaOf(m_job, settings.area);
    // The record learns the rotation only here, which is why OnPreview passes rotation() from the
    // list instead.
    m_job.rotation = settings.rotation;
    // Read from the button itself, because m_printToFile is only brought up to date by UpdateData,
    // which OnOK calls later and OnWindowPick not at all.
    m_job.printToFile = IsDlgButtonChecked(IDC_PRINT_TO_FILE);
}

bool CPrintDlg::inMillimetres() const {
    return IsDlgButtonChecked(IDC_PRINT_MM);
}

std::optional<double> CPrintDlg::number(int id) const {
    const auto shown = m_shownNumbers.find(id);
    if (shown == m_shownNumbers.end())
        return parseNumber(GetDlgItemText(id));
    // The value last shown goes along, because the text holds only six decimals of it: a third
    // stands in the field as 0.333333.
    return readLocaleDouble(GetDlgItem(id), shown->second, kFieldDecimals);
}

void CPrintDlg::showNumber(int id, double value) {
    // The remembered value and the text have to be replaced together, since number() reads the
    // field with the help of both.
    m_shownNumbers[id] = value;
    showLocaleDouble(GetDlgItem(id), value, kFieldDecimals);
}
