#include "dialogs/replace_font_dlg.h"

#include "controls/dialog_texts.h"
#include "resources/search_paths_ids.h"
#include "settings/replace_font_settings.h"
#include "settings/shx_files.h"
#include "util/file_kinds.h"
#include "util/files.h"
#include "util/paths.h"

#include <fx/common_dialogs.h>
#include <tqui/search_paths.h>

#include <algorithm>

namespace {

constexpr DialogText kTexts[] = {
    {kCaption, "FontReplaceTitle", "Font replace"},
    {IDC_REPLACE_BROWSE, "FontReplaceBrowse", "Browse..."},
    {IDC_FONTS_GROUP, "FontReplaceReplaceFont", "Replace fonts"},
    {IDC_FONTS_REPLACE_ALL, "FontReplaceReplaceAllFont",
     "Replace all the fonts that not found with the below fonts"},
    {IDC_FONTS_TRUETYPE_ONLY, "FontReplaceOnlyUseTTf", "Use TTF font only"},
    {IDC_FONTS_SMALL_LABEL, "FontReplaceSmallFontFile", "Small font file"},
    {IDC_FONTS_BIG_LABEL, "FontReplaceBigFontFile", "Big font file"},
    {IDC_FONTS_TRUETYPE_LABEL, "FontReplaceTTFFont", "Windows TTF font"},
    {IDOK, "OkCaption", "O&k"},
    kCancelText,
};

constexpr LanguageText kNotFound{"FontReplaceFontNotFount", "Font not found : "};
constexpr LanguageText kSelectedFont{"FontReplaceSelFont", "Selected font: "};
constexpr LanguageText kShxFileType{"CADShxFileType", "AutoCAD shx file(*.shx)"};

/// A file's lines lose their last blanks, so a name gets a blank of its own unless its text ends in one.
CString followedBy(const LanguageText& text, const CString& name) {
    CString shown = text.lookUp();
    if (!shown.EndsWith(' '))
        shown += ' ';
    return shown + name;
}

/// The first item, on which a list starts when it has nothing better, counts as no choice.
CString chosenShxFont(const CComboBox& list) {
    return list.GetCurSel() > 0 ? list.GetSelectedText() : CString();
}

/// A stored font without a folder or a font file's extension. Any other dot is part of its name.
CString titleOf(const CString& font) {
    const FileKind kind = getFileKindByExt(getFileExt(font));
    const bool isFileName = kind == kShxFile || kind == kTtfFile || kind == kTtcFile;
    return isFileName ? getFileBaseName(font) : getFileNameWithExt(font);
}

bool copyWholePath(char* buffer, const CString& path) {
    constexpr int kSize = CReplaceFontSettings::kPathBufferSize;
    return path.GetLength() < kSize && fx::copyText(buffer, kSize, path);
}

} // namespace

CReplaceFontDlg::CReplaceFontDlg(CWnd* parent) : CDialog(IDD_REPLACE_FONT, parent) {
    m_fonts.m_trueTypeOnly = g_replaceFontSettings.onlyUseTTF;
}

const fx::MessageMap& CReplaceFontDlg::GetMessageMap() const {
    static const fx::MessageMap map{
        CDialog::GetMessageMap(),
        {
            fx::onCommand<&CReplaceFontDlg::OnBrowse>(IDC_REPLACE_BROWSE),
            fx::onControl<&CReplaceFontDlg::OnSelChangeFiles>(LBN_SELCHANGE, IDC_REPLACE_FILES),
            fx::onCommand<&CReplaceFontDlg::enableControls>(IDC_FONTS_REPLACE_ALL),
            fx::onCommand<&CReplaceFontDlg::enableControls>(IDC_FONTS_TRUETYPE_ONLY),
        },
    };
    return map;
}

void CReplaceFontDlg::DoDataExchange(CDataExchange& exchange) {
    DDX_Control(exchange, IDC_REPLACE_FILES, m_fileList);
    m_fonts.exchange(exchange);
}

bool CReplaceFontDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const CStringArray& folders = TqUI::g_searchPaths.getPaths();
    m_files = listShxFilesIn(folders, kShxPaths);
    for (const CString& path : m_files)
        m_fileList.AddString(getFileNameWithExt(path));
    m_fonts.fill(folders, m_smallFont, m_bigFont, m_trueTypeFont);

    applyTexts(*this, kTexts);
    SetDlgItemText(IDC_REPLACE_NOT_FOUND, followedBy(kNotFound, m_missingFont));
    OnSelChangeFiles();
    return true;
}

void CReplaceFontDlg::OnOK() {
    UpdateData();
    CReplaceFontSettings& settings = g_replaceFontSettings;
    settings.smallFontFile = chosenShxFont(m_fonts.m_smallFonts);
    settings.bigFontFile = chosenShxFont(m_fonts.m_bigFonts);
    settings.trueTypeFont = m_fonts.m_trueTypeFonts.GetSelectedText();
    settings.onlyUseTTF = m_fonts.m_trueTypeOnly;

    settings.saveToRegistry();
    TqUI::g_searchPaths.writeToRegistry();
    EndDialog(IDOK);
}

void CReplaceFontDlg::OnBrowse() {
    // The name on offer is that of a missing file, so it takes a check that the chosen one exists.
    CFileDialog dialog(CFileDialog::Mode::open, nullptr, m_missingFont, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                       CString(kShxFileType.lookUp()) + "|*.shx||");
    if (dialog.DoModal() != IDOK)
        return;
    m_files.push_back(dialog.GetPathName());
    m_fileList.SetCurSel(m_fileList.AddString(getFileNameWithExt(m_files.back())));
    OnSelChangeFiles();
}

void CReplaceFontDlg::OnSelChangeFiles() {
    const int position = m_fileList.GetCurSel();
    m_chosenFile = position < 0 ? CString() : m_files[position];
    SetDlgItemText(IDC_REPLACE_SELECTED, position < 0 ? CString() : followedBy(kSelectedFont, m_chosenFile));
    enableControls();
}

void CReplaceFontDlg::enableControls() {
    CReplaceFontControls::enable(*this);
    EnableDlgItems({IDOK}, !m_chosenFile.IsEmpty() || IsDlgButtonChecked(IDC_FONTS_REPLACE_ALL));
}

bool CReplaceFontSettings::askReplacement(const char* font, char* result) {
    const auto locked = m_lock.Lock();
    const CString name = getFileNameWithExt(font);
    const auto earlier = std::ranges::find_if(
        m_replacements, [&](const Replacement& replacement) { return replacement.font.EqualsNoCase(name); });
    if (earlier != m_replacements.end() && isExistingFile(earlier->path))
        return copyWholePath(result, earlier->path);
    if (useReplaceFont)
        return false;

    CReplaceFontDlg dialog;
    dialog.m_missingFont = name;
    dialog.m_smallFont = titleOf(smallFontFile);
    dialog.m_bigFont = titleOf(bigFontFile);
    dialog.m_trueTypeFont = titleOf(trueTypeFont);
    if (dialog.DoModal() != IDOK)
        return false;
    useReplaceFont = dialog.replacesAll();
    if (useReplaceFont || !copyWholePath(result, dialog.getChosenFile()))
        return false;
    m_replacements.push_front({name, dialog.getChosenFile()});
    return true;
}
