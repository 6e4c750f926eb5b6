#include "dialogs/replace_font_controls.h"

#include "resources/search_paths_ids.h"
#include "settings/shx_files.h"
#include "util/font_faces.h"

#include <algorithm>

namespace {

/// `ownChoice` is what the list chose by itself at the last fill; any other selection is the user's pick.
void showFonts(CComboBox& list, CString& ownChoice, const CStringArray& fonts, const CString& wanted) {
    const CString shown = list.GetSelectedText();
    const bool picked = !shown.IsEmpty() && shown != ownChoice;
    list.SetItems(fonts);
    int position = -1;
    if (!wanted.IsEmpty()) {
        position = list.FindStringExact(wanted);
        if (position < 0)
            position = list.FindString(wanted);
    }
    list.SetCurSel(std::max(position, 0));
    ownChoice = list.GetSelectedText();
    if (const int kept = picked ? list.FindStringExact(shown) : -1; kept >= 0)
        list.SetCurSel(kept);
}

} // namespace

void CReplaceFontControls::exchange(CDataExchange& exchange) {
    DDX_Check(exchange, IDC_FONTS_REPLACE_ALL, m_replaceAll);
    DDX_Check(exchange, IDC_FONTS_TRUETYPE_ONLY, m_trueTypeOnly);
    DDX_Control(exchange, IDC_FONTS_SMALL, m_smallFonts);
    DDX_Control(exchange, IDC_FONTS_BIG, m_bigFonts);
    DDX_Control(exchange, IDC_FONTS_TRUETYPE, m_trueTypeFonts);
}

void CReplaceFontControls::fill(const CStringArray& folders, const CString& smallFont, const CString& bigFont,
                                const CString& trueTypeFont) {
    showFonts(m_smallFonts, m_ownChoices[0], listShxFilesIn(folders, kShxTextFontTitles), smallFont);
    showFonts(m_bigFonts, m_ownChoices[1], listShxFilesIn(folders, kShxOtherTitles), bigFont);
    showFonts(m_trueTypeFonts, m_ownChoices[2], listTrueTypeFaces(), trueTypeFont);
}

void CReplaceFontControls::enable(CWnd& dialog) {
    const bool replaceAll = dialog.IsDlgButtonChecked(IDC_FONTS_REPLACE_ALL);
    const bool trueTypeOnly = dialog.IsDlgButtonChecked(IDC_FONTS_TRUETYPE_ONLY);
    dialog.EnableDlgItems({IDC_FONTS_SMALL_LABEL, IDC_FONTS_SMALL, IDC_FONTS_BIG_LABEL, IDC_FONTS_BIG},
                          replaceAll && !trueTypeOnly);
    dialog.EnableDlgItems({IDC_FONTS_TRUETYPE_ONLY, IDC_FONTS_TRUETYPE_LABEL, IDC_FONTS_TRUETYPE},
                          replaceAll);
}
