/*
 * Edits the folders in the list box and the font choices in m_fonts, and carries them to the
 * global settings and the registry in applySettings, which both Apply and OK reach. Until then the
 * globals stay as they were, so Cancel drops whatever has not been applied. Adding or deleting
 * folders also refills the font lists, because these depend on the folders shown.
 */
#include "dialogs/shx_dir_dlg.h"

#include "controls/dialog_result.h"
#include "controls/dialog_texts.h"
#include "resources/search_paths_ids.h"
#include "settings/replace_font_settings.h"
#include "util/files.h"
#include "util/folder_browser.h"

#include <tqui/search_paths.h>

namespace {

constexpr DialogText kTexts[] = {
    {kCaption, "ShxDirDlgCaption", "Set searching directories"},
    {IDC_PATHS_HEADING, "ShxDirDlgTitle",
     "Set directories for search shx font file, xref block file, and raster file"},
    {IDC_PATHS_ADD, "ShxDirAdd", "&Add"},
    {IDC_PATHS_DELETE, "ShxDirDelete", "D&elete"},
    {IDC_PATHS_PURGE, "ShxDirDelInvalid", "&Purge"},
    {IDC_FONTS_GROUP, "FontReplaceReplaceFont", "Replace fonts"},
    {IDC_FONTS_REPLACE_ALL, "FontReplaceReplaceAllFont",
     "&Replace all the fonts that not found with the below fonts"},
    {IDC_FONTS_TRUETYPE_ONLY, "FontReplaceOnlyUseTTf", "&Use TTF font only"},
    {IDC_FONTS_SMALL_LABEL, "FontReplaceSmallFontFile", "&Small font file"},
    {IDC_FONTS_BIG_LABEL, "FontReplaceBigFontFile", "&Big font file"},
    {IDC_FONTS_TRUETYPE_LABEL, "FontReplaceTTFFont", "Windows &TTF font"},
    {IDC_PATHS_APPLY, "FontReplaceApply", "Appl&y"},
    kOkText,
    kCancelText,
};

constexpr LanguageText kBrowserTitle{"SelectShxDirDlgCap", "Select shx font search directory"};

} // namespace

CShxDirDlg::CShxDirDlg(CWnd* parent, CWnd* notifyWindow)
    : CDialog(IDD_SEARCH_PATHS, parent), m_notifyWindow(notifyWindow) {
    // Set before the dialog opens, so that the first data exchange already finds the stored
    // choices.
    m_fonts.m_replaceAll = g_replaceFontSettings.useReplaceFont;
    m_fonts.m_trueTypeOnly = g_replaceFontSettings.onlyUseTTF;
}

const fx::MessageMap& CShxDirDlg::GetMessageMap() const {
    static const fx::MessageMap map{
        CDialog::GetMessageMap(),
        {
            fx::onCommand<&CShxDirDlg::OnAdd>(IDC_PATHS_ADD),
            fx::onCommand<&CShxDirDlg::OnDelete>(IDC_PATHS_DELETE),
            fx::onCommand<&CShxDirDlg::OnPurge>(IDC_PATHS_PURGE),
            fx::onControl<&CShxDirDlg::OnSelChangeList>(LBN_SELCHANGE, IDC_PATHS_LIST),
            fx::onCommand<&CShxDirDlg::updateFontControls>(IDC_FONTS_REPLACE_ALL),
            fx::onCommand<&CShxDirDlg::updateFontControls>(IDC_FONTS_TRUETYPE_ONLY),
            fx::onCommand<&CShxDirDlg::OnApply>(IDC_PATHS_APPLY),
        },
    };
    return map;
}

void CShxDirDlg::DoDataExchange(CDataExchange& exchange) {
    DDX_Control(exchange, IDC_PATHS_LIST, m_folders);
    m_fonts.exchange(exchange);
}

bool CShxDirDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The folders come first: updateButtons counts them and fillFontLists passes them on.
    m_folders.SetItems(TqUI::g_searchPaths.getPaths());
    updateButtons();
    fillFontLists();
    applyTexts(*this, kTexts);
    updateFontControls();
    // Apply appears only when there is a window to notify.
    ShowDlgItems({IDC_PATHS_APPLY}, m_notifyWindow != nullptr);
    return true;
}

void CShxDirDlg::OnOK() {
    // Goes through OnApply rather than applySettings, so closing with OK notifies the window as
    // well.
    OnApply();
    CDialog::OnOK();
}

void CShxDirDlg::OnAdd() {
    // A cancelled browse adds nothing, though both refreshes below still run.
    if (CString folder; browseForFolder(m_hWnd, kBrowserTitle.lookUp(), folder))
        m_folders.AddString(folder);
    updateButtons();
    fillFontLists();
}

void CShxDirDlg::OnDelete() {
    // From the last, since deleting an item moves those behind it.
    for (std::vector<int> selected = m_folders.GetSelItems(); !selected.empty(); selected.pop_back())
        m_folders.DeleteString(selected.back());
    // The deleted items took the selection with them, so Delete has to be disabled again.
    updateButtons();
    fillFontLists();
}

void CShxDirDlg::OnPurge() {
    // Counting down keeps the positions still to be checked valid: deleting item 2 of items 0 to 3
    // moves only the old item 3, which has been checked already.
    for (int position = m_folders.GetCount() - 1; position >= 0; --position)
        if (!isExistingDirectory(m_folders.GetText(position)))
            m_folders.DeleteString(position);
    updateButtons();
}

void CShxDirDlg::OnSelChangeList() {
    updateButtons();
}

void CShxDirDlg::OnApply() {
    applySettings();
    // Posted, not sent, so the dialog does not wait for the receiver. The new settings are in
    // place by the time the message is handled.
    if (m_notifyWindow)
        m_notifyWindow->PostMessage(WM_SEARCH_PATHS_CHANGED, 1);
}

void CShxDirDlg::updateButtons() {
    EnableDlgItems({IDC_PATHS_DELETE}, !m_folders.GetSelItems().empty());
    EnableDlgItems({IDC_PATHS_PURGE}, m_folders.GetCount() > 0);
}

void CShxDirDlg::fillFontLists() {
    const CReplaceFontSettings& settings = g_replaceFontSettings;
    // The folders come from the list box and not from g_searchPaths, so a folder counts as soon as
    // it is added, before it is applied.
    m_fonts.fill(m_folders.GetItems(), settings.smallFontFile, settings.bigFontFile, settings.trueTypeFont);
}

void CShxDirDlg::updateFontControls() {
    CReplaceFontControls::enable(*this);
}

void CShxDirDlg::applySettings() {
    // Assigns through the returned reference and so replaces the global list itself. It has to
    // happen before setToDwgDirect, which works from that object.
    TqUI::g_searchPaths.getPaths() = m_folders.GetItems();
    TqUI::g_searchPaths.setToDwgDirect();

    // Brings the check boxes into m_fonts; without it the two flags below would be those of the
    // last exchange.
    UpdateData();
    CReplaceFontSettings& settings = g_replaceFontSettings;
    settings.useReplaceFont = m_fonts.m_replaceAll;
    settings.onlyUseTTF = m_fonts.m_trueTypeOnly;
    // With replacement off, the three names keep their earlier values, ready for when it is
    // switched on again.
    if (settings.useReplaceFont) {
        settings.smallFontFile = m_fonts.m_smallFonts.GetSelectedText();
        settings.bigFontFile = m_fonts.m_bigFonts.GetSelectedText();
        settings.trueTypeFont = m_fonts.m_trueTypeFonts.GetSelectedText();
    }

    settings.saveToRegistry();
    TqUI::g_searchPaths.writeToRegistry();
}

int showSearchManager(CWnd* notifyWindow) {
    return resultCode(CShxDirDlg(nullptr, notifyWindow).DoModal());
}
