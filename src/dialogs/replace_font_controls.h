#pragma once

#include <fx/controls.h>
#include <fx/data_exchange.h>

/// The group "Replace fonts" of a dialog: two check boxes and three lists of fonts.
class CReplaceFontControls {
public:
    /// For the dialog's DoDataExchange.
    void exchange(CDataExchange& exchange);

    /// Lists the SHX fonts of the folders and the TrueType faces. Each list keeps a font that the user picked
    /// in it while it still lists it, or else selects the font of the given name, or else one whose name
    /// begins with it, or else its first.
    void fill(const CStringArray& folders, const CString& smallFont, const CString& bigFont,
              const CString& trueTypeFont);

    /// Enables what the two check boxes, as they are now, leave to choose.
    static void enable(CWnd& dialog);

    bool m_replaceAll = false;
    bool m_trueTypeOnly = false;
    CComboBox m_smallFonts;
    CComboBox m_bigFonts;
    CComboBox m_trueTypeFonts;

private:
    /// What each list, in the order above, selected by itself at its last fill.
    CString m_ownChoices[3];
};
