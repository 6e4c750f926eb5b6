#include "dialogs/replace_font_controls.h"

#include "resources/search_paths_ids.h"
#include "settings/shx_files.h"
#include "util/font_faces.h"

#include <algorithm>

namespace {

void showFonts(CComboBox& list, const CStringArray& fonts, const CString& wanted) {
    list.SetItems(fonts);
    int position = -1;
    if (!wanted.IsEmpty()) {
        position = list.FindStringExact(wanted);
        if (position < 0)
            position = list.FindString(wanted);
    }
    list.SetCurSel(std::max(position, 0));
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
    showFonts(m_smallFonts, listShxFilesIn(folders, kShxTextFontTitles), smallFont);
    showFonts(m_bigFonts, listShxFilesIn(folders, kShxOtherTitles), bigFont);
    showFonts(m_trueTypeFonts, listTrueTypeFaces(), trueTypeFont);
}

void CReplaceFontControls::enable(CWnd& dialog) {
    const bool replaceAll = dialog.IsDlgButtonChecked(IDC_FONTS_REPLACE_ALL);
    const bool trueTypeOnly = dialog.IsDlgButtonChecked(IDC_FONTS_TRUETYPE_ONLY);
    dialog.EnableDlgItems({IDC_FONTS_SMALL_LABEL, IDC_FONTS_SMALL, IDC_FONTS_BIG_LABEL, IDC_FONTS_BIG},
                          replaceAll && !trueTypeOnly);
    dialog.EnableDlgItems({IDC_FONTS_TRUETYPE_ONLY, IDC_FONTS_TRUETYPE_LABEL, IDC_FONTS_TRUETYPE},
                          replaceAll);
}
