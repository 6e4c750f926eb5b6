/*
 * Makes room for texts that have outgrown their controls. fitTexts walks the dialog's children
 * once and gives a control at most one treatment: widening, a new group caption or word wrap.
 * Texts are measured in the control's own font, and neighbours are compared in the dialog's client
 * coordinates. Positions are read live, so a control widened earlier in the walk counts with its
 * new size for later ones.
 */
#include "controls/text_fitting.h"

#include <fx/gdi.h>
#include <fx/geometry.h>
#include <fx/wnd.h>

#include <algorithm>
#include <vector>

namespace {

/// The room between a check box's edge and its text, in dialog units: the box and the gap after it.
constexpr int kCheckMarkUnits = 12;
/// What a widened control keeps free before its neighbour, in dialog units.
constexpr int kSpacingUnits = 2;

// GetWindowRect answers in screen coordinates; the rectangle is converted as two points, its
// corners.
CRect rectIn(HWND dialog, HWND control) {
    CRect rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// A horizontal dialog unit is a quarter of the average character width of the dialog's font: at 8
// pixels, 12 units make 24.
int dialogUnitsToPixels(HWND dialog, int units) {
    CRect rect(0, 0, units, 0);
    MapDialogRect(dialog, &rect);
    return rect.Width();
}

/// The size of the control's text in its own font, wrapped at `width` when `format` says so.
CSize textSize(HWND control, UINT format, int width) {
    const CString text = fx::windowText(control);
    const CClientDC dc(control);
    // A fresh device context has the system font selected, which would give the wrong extent.
    const auto font = dc.Select(reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
    CRect needed(0, 0, width, 0);
    // On a single line the width passed in does not matter, so callers give 0; with DT_WORDBREAK
    // it is where lines break, and the height grows with them.
    DrawTextA(dc, text, -1, &needed, format | DT_CALCRECT);
    return needed.Size();
}

// The types are numbers, not bits, so they are compared whole after masking: BS_AUTORADIOBUTTON is
// 9 and shares a bit with BS_DEFPUSHBUTTON, which is 1.
bool isCheckOrRadio(LONG style) {
    switch (style & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return true;
    default:
        return false;
    }
}

// The class has to be checked too, because other classes use the same style bits differently: 7 is
// BS_GROUPBOX for a button but SS_BLACKFRAME for a static.
bool isGroupBox(HWND control) {
    char name[16] = {};
    GetClassNameA(control, name, sizeof name);
    return lstrcmpiA(name, "Button") == 0 &&
           (GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

/// How far right a control may reach: to the left edge of the first visible control beside it, the right
/// edge of a group that holds it, or the dialog's edge, less some spacing.
int rightLimit(HWND dialog, HWND control) {
    const CRect own = rectIn(dialog, control);
    CRect client;
    GetClientRect(dialog, &client);
    const int spacing = dialogUnitsToPixels(dialog, kSpacingUnits);
    int limit = client.right - spacing;
    for (HWND other = GetWindow(dialog, GW_CHILD); other; other = GetWindow(other, GW_HWNDNEXT)) {
        if (other == control || !(GetWindowLongA(other, GWL_STYLE) & WS_VISIBLE))
            continue;
        const CRect rect = rectIn(dialog, other);
        // Strict comparisons: a control that starts at 30, just where this one ends, is below it
        // and not beside it.
        const bool besideIt = rect.top < own.bottom && rect.bottom > own.top;
        if (!besideIt)
            continue;
        // A holding group starts to the left of the control, so it is its right edge that limits.
        // A group further right counts by its left edge, like other neighbours.
        const bool holdsIt = rect.left <= own.left && rect.right >= own.right;
        if (holdsIt && isGroupBox(other))
            limit = std::min(limit, static_cast<int>(rect.right) - spacing);
        else if (rect.left >= own.right)
            limit = std::min(limit, static_cast<int>(rect.left) - spacing);
    }
    return limit;
}

void widenToText(HWND dialog, HWND control) {
    const CRect rect = rectIn(dialog, control);
    const int markWidth = dialogUnitsToPixels(dialog, kCheckMarkUnits);
    const int needed = markWidth + textSize(control, DT_SINGLELINE, 0).cx;
    if (needed <= rect.Width())
        return;
    // With the left edge at 20, a limit of 147 and 140 pixels needed, the control gets 127 and its
    // text stays partly cut.
    const int width = std::min(needed, rightLimit(dialog, control) - static_cast<int>(rect.left));
    // A neighbour may already be closer than the spacing, which makes this width smaller than the
    // present one; the control must not shrink then.
    if (width > rect.Width())
        SetWindowPos(control, nullptr, 0, 0, width, rect.Height(),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void wrapWhereTall(HWND control) {
    const LONG style = GetWindowLongA(control, GWL_STYLE);
    CRect rect;
    GetClientRect(control, &rect);
    // Unless SS_NOPREFIX is set, an ampersand marks a shortcut and is not drawn, so measuring has
    // to follow the label's own setting.
    const UINT prefix = style & SS_NOPREFIX ? DT_NOPREFIX : 0;
    if (textSize(control, DT_SINGLELINE | prefix, 0).cx <= rect.Width())
        return;
    // A label too low for the wrapped lines keeps its single line.
    if (textSize(control, DT_WORDBREAK | prefix, rect.Width()).cy > rect.Height())
        return;
    SetWindowLongA(control, GWL_STYLE, (style & ~SS_TYPEMASK) | SS_LEFT);
    InvalidateRect(control, nullptr, TRUE);
}

} // namespace

// Can run again on the same dialog: a caption that already starts with a blank is skipped, so
// blanks do not pile up, and a label that was made to wrap no longer has the style looked for.
void fitTexts(HWND dialog) {
    for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        char name[16] = {};
        GetClassNameA(control, name, sizeof name);
        const LONG style = GetWindowLongA(control, GWL_STYLE);
        if (!(style & WS_VISIBLE) || fx::windowText(control).IsEmpty())
            continue;
        if (lstrcmpiA(name, "Button") == 0 && isCheckOrRadio(style) && !(style & BS_MULTILINE))
            widenToText(dialog, control);
        else if (isGroupBox(control) && fx::windowText(control).Left(1) != " ")
            setGroupCaption(control, fx::windowText(control));
        else if (lstrcmpiA(name, "Static") == 0 && (style & SS_TYPEMASK) == SS_LEFTNOWORDWRAP)
            wrapWhereTall(control);
    }
}

void setGroupCaption(HWND group, const CString& caption) {
    SetWindowTextA(group, " " + caption + "  ");
}
