/*
 * Runs the watermark editor, whose handlers write what the user enters straight into the watermark
 * that the caller passed in. A change of the text, font or angle alters the outline, so it is
 * rebuilt before the preview is drawn; color, position, fill and lengths only need a new drawing.
 * Lengths and the page size are kept in points and converted for display, so changing the unit
 * leaves them as they are.
 */
#include "watermark/watermark_dlg.h"

#include "controls/dialog_texts.h"
#include "resources/watermark_ids.h"
#include "util/font_faces.h"
#include "util/number_text.h"

#include <fx/common_dialogs.h>
#include <fx/menu.h>

#include <cstdlib>

namespace {

constexpr DialogText kTexts[] = {
    {kCaption, "WM_Caption", "Set watermark"},
    {IDC_WM_OK, "WM_OK", "Ok"},
    {IDCANCEL, "WM_CANCEL", "Cancel"},
    {IDC_WM_GROUP, "WM_Group", "Watermark informations"},
    {IDC_WM_INSERT, "WM_InsObject", "Insert object(s) >"},
    {IDC_WM_CHECK, "WM_CHECK", "Check..."},
    {IDC_WM_COLOR_LABEL, "WM_Color", "Color:"},
    {IDC_WM_PAGE_SIZE_LABEL, "WM_PRESIZE", "Size of the preview page:"},
    {IDC_WM_POSITION_LABEL, "WM_LOC", "Position:"},
    {IDC_WM_FILL, "WM_FILL", "Fill"},
    {IDC_WM_HEIGHT_LABEL, "WM_HEIGHT", "Char height:"},
    {IDC_WM_MARGIN_LABEL, "WM_MARGIN", "Margin:"},
    {IDC_WM_ANGLE_LABEL, "WM_ANGLE", "Angle:"},
    {IDC_WM_SAME_SCALE, "WM_SAMESCALE", "Keeps the same scale with each page height"},
    {IDC_WM_HELP, "WM_HELP", "Help"},
};

/// In the order of WaterMarkPosition.
constexpr LanguageText kPositionNames[] = {
    {"WM_Center", "Center"},
    {"WM_LeftTop", "Left-Top"},
    {"WM_Left", "Left"},
    {"WM_Top", "Top"},
    {"WM_RightTop", "Right-Top"},
    {"WM_Right", "Right"},
    {"WM_LeftBottom", "Left-Bottom"},
    {"WM_RightBottom", "Right-Bottom"},
    {"WM_Bottom", "Bottom"},
    {"WM_Tile", "Tile"},
};

// The title and the shown form make up the menu entry; the inserted form is what goes into the
// text.
struct MacroItem {
    LanguageText title;
    const char* shown;
    const char* inserted;
};

// An entry's index is its command less ID_WM_FIRST_MACRO. The menu, the command range and
// OnInsertMacro all count on that, so entries can be added or moved here alone.
constexpr MacroItem kMacroItems[] = {
    {{"WM_TIME", "Time"}, "~hour : mintute~", "~hour:minute~"},
    {{"WM_DATE", "Date"}, "~month, dd year~", "~month, dd year~"},
    {{"WM_DATE", "Date"}, "~year-mm-dd~", "~year-mm-dd~"},
    {{"WM_DATE", "Date"}, "~mm / dd / yy~", "~mm / dd / yy~"},
    {{"WM_FileName", "File name"}, "~filename~", "~filename~"},
    {{"WM_FullFileName", "Full File name"}, "~full_filename~", "~full_filename~"},
    {{"WM_LayoutName", "Layout name"}, "~layout~", "~layout~"},
};
// With seven entries this is the first command plus 6.
constexpr UINT kLastMacroCommand = ID_WM_FIRST_MACRO + std::size(kMacroItems) - 1;

constexpr size_t kNameBytes = 17;
/// The degrees between the entries of the angle box.
constexpr int kAngleStep = 45;

/// The whole characters that start in the first bytes of a text. Counting by character, not by the value of
/// the last byte, since a trail byte may have the value of a lead byte.
CString nameFor(const CString& text) {
    const std::string_view whole = text.View();
    size_t length = 0;
    // A double-byte character that starts at offset 16 is still taken whole, which makes a name of
    // 18 bytes.
    while (length < kNameBytes && length < whole.size())
        length += fx::characterLength(whole, length);
    return CString(whole.substr(0, length));
}

// Takes its own copy, so that trimming leaves the caller's text alone.
std::optional<double> typedNumber(CString text) {
    return parseNumber(text.Trim());
}

/// Shows a length, or insists that its edit holds a number. It is never read back: only typing changes a
/// length, since converting one to its unit and back could cost it a point.
void exchangeLength(CDataExchange& exchange, int id, uint32_t points, LengthUnit unit) {
    CString text = formatLength(points, unit);
    // Loading writes the formatted length into the edit. Saving replaces the local text by what
    // the edit holds, which is then only tested.
    DDX_Text(exchange, id, text);
    if (exchange.IsSaving() && !typedNumber(text))
        exchange.Fail("Enter a number.");
}

} // namespace

CWaterMarkDlg::CWaterMarkDlg(CWnd* parent, CWaterMark& mark)
    : CDialog(IDD_WATERMARK_EDITOR, parent), m_mark(mark) {}

const fx::MessageMap& CWaterMarkDlg::GetMessageMap() const {
    using Self = CWaterMarkDlg;
    // Built at the first call and shared by all dialogs of this class. The angle and page size
    // boxes each have two handlers, one for an entry picked from the list and one for a value
    // typed, which is read when the box loses the focus.
    static const fx::MessageMap map{
        CDialog::GetMessageMap(),
        {
            fx::onCommand<&Self::OnOkButton>(IDC_WM_OK),
            fx::onControl<&Self::OnTextChanged>(EN_CHANGE, IDC_WM_TEXT),
            fx::onCommand<&Self::OnInsertMenu>(IDC_WM_INSERT),
            fx::onCommandRange<&Self::OnInsertMacro>(ID_WM_FIRST_MACRO, kLastMacroCommand),
            fx::onCommand<&Self::OnShowExpandedText>(IDC_WM_CHECK),
            fx::onCommand<&Self::OnChooseColor>(IDC_WM_COLOR),
            fx::onControl<&Self::OnFontChanged>(CBN_SELCHANGE, IDC_WM_FONT),
            fx::onControl<&Self::OnPositionChanged>(CBN_SELCHANGE, IDC_WM_POSITION),
            fx::onCommand<&Self::OnFillChanged>(IDC_WM_FILL),
            fx::onControl<&Self::OnCharHeightChanged>(EN_CHANGE, IDC_WM_HEIGHT),
            fx::onControl<&Self::OnMarginChanged>(EN_CHANGE, IDC_WM_MARGIN),
            fx::onCommand<&Self::OnSameScaleChanged>(IDC_WM_SAME_SCALE),
            fx::onControl<&Self::OnAngleChosen>(CBN_SELCHANGE, IDC_WM_ANGLE),
            fx::onControl<&Self::OnAngleTyped>(CBN_KILLFOCUS, IDC_WM_ANGLE),
            fx::onControl<&Self::OnPaperChosen>(CBN_SELCHANGE, IDC_WM_PAGE_SIZE),
            fx::onControl<&Self::OnPageSizeTyped>(CBN_KILLFOCUS, IDC_WM_PAGE_SIZE),
            fx::onControl<&Self::OnShowPageSize>(CBN_SELCHANGE, IDC_WM_UNIT),
            fx::onMessage<&Self::OnShowPageSize>(WM_SHOW_PAGE_SIZE),
        },
    };
    return map;
}

// Ties the members to their controls and exchanges the check boxes and lengths. The text, font,
// position, angle and color are not exchanged here: OnInitDialog fills their controls, and their
// own handlers read them back.
void CWaterMarkDlg::DoDataExchange(CDataExchange& exchange) {
    m_pageControls.exchangeControls(exchange, IDC_WM_PAGE_SIZE, IDC_WM_UNIT);
    DDX_Control(exchange, IDC_WM_PREVIEW, m_preview);
    DDX_Control(exchange, IDC_WM_COLOR, m_swatch);
    DDX_Control(exchange, IDC_WM_TEXT, m_textEdit);
    DDX_Control(exchange, IDC_WM_FONT, m_fontCombo);
    DDX_Control(exchange, IDC_WM_POSITION, m_positionCombo);
    DDX_Control(exchange, IDC_WM_ANGLE, m_angleCombo);
    DDX_Check(exchange, IDC_WM_FILL, m_mark.Fill);
    DDX_Check(exchange, IDC_WM_SAME_SCALE, m_mark.SameScale);
    exchangeLength(exchange, IDC_WM_HEIGHT, m_mark.CharHeight, m_mark.Unit);
    exchangeLength(exchange, IDC_WM_MARGIN, m_mark.Margin, m_mark.Unit);
}

bool CWaterMarkDlg::OnInitDialog() {
    // Comes first, since the code below uses the control members that DoDataExchange attaches.
    CDialog::OnInitDialog();
    applyTexts(*this, kTexts);
    m_preview.initialize();
    m_pageControls.initialize(m_mark.Unit);

    m_fontCombo.SetItems(listTrueTypeFaces());
    // The whole name first, or "Arial" might be shown as "Arial Black".
    const int face = m_fontCombo.FindStringExact(m_mark.Font);
    // If no face matches even by its beginning, the box has no selection, and the watermark keeps
    // its font name until the user picks another.
    m_fontCombo.SetCurSel(face >= 0 ? face : m_fontCombo.FindString(m_mark.Font));

    setItems(m_positionCombo, kPositionNames);
    m_positionCombo.SetCurSel(static_cast<int>(m_mark.Mode));
    // Set as text, not as a selection, because an angle such as 30 is not among the entries.
    m_angleCombo.SetWindowText(CString::Format("%d", m_mark.Angle));
    m_swatch.CreateBuffer(24);
    m_swatch.FillBuffer(m_mark.Color);
    m_textEdit.SetLimitText(kMaxWaterMarkText);
    // This edit does not report a text that is set, so OnTextChanged does not run and the stored
    // name is not replaced by one taken from the text.
    m_textEdit.SetWindowText(m_mark.Text);
    SetDlgItemText(IDC_WM_NAME, m_mark.Name);

    // Built before the page size is shown, as that ends with drawing the preview.
    rebuildOutline();
    OnShowPageSize();
    return true;
}

void CWaterMarkDlg::OnOkButton() {
    // A name typed by hand reaches the watermark only here. The field is read as it is shown, so a
    // shortened name is stored with its dots.
    const CString name = GetDlgItemText(IDC_WM_NAME);
    if (name.IsEmpty()) {
        showMessage({"WM_ERRNAME", "Watermark's name can not be empty!"});
        return;
    }
    m_mark.Name = name;
    OnOK();
}

void CWaterMarkDlg::OnTextChanged() {
    // An edit that counts characters rather than bytes takes more of a double-byte text than is kept.
    m_mark.Text = m_textEdit.GetWindowText().Truncated(kMaxWaterMarkText);
    // The name follows the text, so each change of the text replaces a name typed by hand. A text
    // of 20 single-byte letters gives its first 17, shown with three dots.
    m_mark.Name = nameFor(m_mark.Text);
    SetDlgItemText(IDC_WM_NAME, m_mark.Name + (m_mark.Name == m_mark.Text ? "" : "..."));
    rebuildAndRedraw();
}

void CWaterMarkDlg::OnInsertMenu() {
    CMenu menu = CMenu::Popup();
    // Commands are handed out in table order, and the choice comes back to OnInsertMacro through
    // the command range.
    for (UINT command = ID_WM_FIRST_MACRO; const MacroItem& item : kMacroItems)
        menu.Append(command++, CString(item.title.lookUp()) + ": " + item.shown);
    CRect button;
    ::GetWindowRect(GetDlgItem(IDC_WM_INSERT), &button);
    CMenu::Track(menu, {button.left, button.bottom}, *this);
}

void CWaterMarkDlg::OnInsertMacro(UINT command) {
    const CString text = m_mark.Text + kMacroItems[command - ID_WM_FIRST_MACRO].inserted;
    // Refused as a whole, since cutting the text could leave half a macro at its end. A text of
    // exactly the limit is accepted. The macro goes to the end of the text, wherever the caret is.
    if (text.GetLength() > kMaxWaterMarkText) {
        MessageBeep(MB_OK);
        return;
    }
    m_textEdit.SetWindowText(text);
    // A multi-line edit does not report a text that was set.
    OnTextChanged();
}

void CWaterMarkDlg::OnShowExpandedText() {
    CString text;
    // Uses the current time and shows the whole expansion, while buildOutline lays out no more
    // than kMaxWaterMarkText of it.
    m_mark.expandText(text);
    // Having no owner, the box would otherwise leave this dialog open to being closed beneath it.
    MessageBoxA(nullptr, text, ReadLanguageTextDLL("WM_PREVIEW", "Preview"),
                MB_ICONINFORMATION | MB_TASKMODAL);
}

void CWaterMarkDlg::OnChooseColor() {
    CColorDialog dialog(m_mark.Color, 0, this);
    if (dialog.DoModal() != IDOK || dialog.GetColor() == m_mark.Color)
        return;
    m_mark.Color = dialog.GetColor();
    m_swatch.FillBuffer(m_mark.Color);
    // The color is handed to the device at each draw and is not part of the outline, so nothing
    // has to be rebuilt.
    redrawPreview();
}

void CWaterMarkDlg::OnFontChanged() {
    m_mark.Font = m_fontCombo.GetSelectedText();
    if (!m_mark.Font.IsEmpty())
        rebuildAndRedraw();
}

void CWaterMarkDlg::OnPositionChanged() {
    // The index is the enum value, which holds only while the names are listed in the order of the
    // enum.
    m_mark.Mode = static_cast<WaterMarkPosition>(m_positionCombo.GetCurSel());
    redrawPreview();
}

void CWaterMarkDlg::OnFillChanged() {
    // Decides only how draw sends the outline; a stamp made for another style is replaced there.
    m_mark.Fill = IsDlgButtonChecked(IDC_WM_FILL);
    redrawPreview();
}

void CWaterMarkDlg::OnSameScaleChanged() {
    m_mark.SameScale = IsDlgButtonChecked(IDC_WM_SAME_SCALE);
}

void CWaterMarkDlg::OnCharHeightChanged() {
    // The outline is always built at one font size, so a new height changes just the factor that
    // draw works out.
    takeLength(IDC_WM_HEIGHT, m_mark.CharHeight);
}

void CWaterMarkDlg::OnMarginChanged() {
    takeLength(IDC_WM_MARGIN, m_mark.Margin);
}

void CWaterMarkDlg::OnAngleChosen() {
    if (const int selection = m_angleCombo.GetCurSel(); selection >= 0) {
        // Worked out from the index, because the box still has its former text while it reports a
        // selection. The fourth entry, index 3, gives 135 degrees.
        m_mark.Angle = selection * kAngleStep;
        rebuildAndRedraw();
    }
}

void CWaterMarkDlg::OnAngleTyped() {
    // Reads the leading whole number: "30.5" gives 30, and a text without a number gives 0. Values
    // outside one turn are stored as typed, and buildOutline reduces them.
    m_mark.Angle = std::strtol(m_angleCombo.GetWindowText(), nullptr, 10);
    rebuildAndRedraw();
}

void CWaterMarkDlg::OnPaperChosen() {
    // Works on a copy of the size, which is stored only if the controls accept the choice.
    if (PageSize size = pageSize(); m_pageControls.takePaper(size)) {
        setPageSize(size);
        // Posted, not called, so that the size is shown after the box has finished putting the
        // chosen entry into its edit.
        PostMessage(WM_SHOW_PAGE_SIZE);
    }
}

void CWaterMarkDlg::OnPageSizeTyped() {
    if (PageSize size = pageSize(); m_pageControls.takeTypedSize(size, m_mark.Unit))
        setPageSize(size);
    redrawPreview();
}

void CWaterMarkDlg::OnShowPageSize() {
    m_pageControls.show(pageSize(), m_mark.Unit);
    for (const int label : {IDC_WM_HEIGHT_UNIT, IDC_WM_MARGIN_UNIT})
        SetDlgItemText(label, m_pageControls.unitName());
    // Writes the character height and the margin again in the watermark's unit. This also replaces
    // a text in those edits that was not a number.
    UpdateData(false);
    redrawPreview();
}

void CWaterMarkDlg::takeLength(int editId, uint32_t& points) {
    if (const auto length = typedNumber(GetDlgItemText(editId))) {
        // A number that cannot be turned into points leaves the former length in place.
        points = lengthInPoints(*length, m_mark.Unit).value_or(points);
        redrawPreview();
    }
}

void CWaterMarkDlg::rebuildAndRedraw() {
    // Has to precede the drawing, since draw uses an outline that exists without asking whether it
    // still fits the settings.
    rebuildOutline();
    redrawPreview();
}

void CWaterMarkDlg::redrawPreview(bool redraw) {
    if (redraw)
        drawPreview();
}

void CWaterMarkDlg::drawPreview() {
    // The preview supplies the arguments for draw. The result is dropped, so a blank text raises
    // no message.
    m_preview.show(pageSize(), [this](auto... output) { m_mark.draw(output...); });
}

void CWaterMarkDlg::setPageSize(PageSize size) {
    m_mark.PageWidth = size.width;
    m_mark.PageHeight = size.height;
}
