#include "support/layout_check.h"
#include "support/pixel_canvas.h"

#include <fx/wnd.h>

#include <commctrl.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

/// Controls that only touch, or share a border, do not overlap.
constexpr int kTolerance = 1;

struct Control {
    Control(HWND control, HWND dialog) : window(control), style(GetWindowLongA(control, GWL_STYLE)) {
        char name[64] = {};
        GetClassNameA(control, name, sizeof name);
        className = name;
        GetWindowRect(control, &rect);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    }

    bool isButton() const { return className.EqualsNoCase(WC_BUTTONA); }
    bool isStatic() const { return className.EqualsNoCase(WC_STATICA); }
    LONG buttonType() const { return style & BS_TYPEMASK; }
    LONG staticType() const { return style & SS_TYPEMASK; }

    /// Whether other controls are meant to lie inside it.
    bool isContainer() const {
        return (isButton() && buttonType() == BS_GROUPBOX) || className.EqualsNoCase(WC_TABCONTROLA) ||
               (isStatic() && (staticType() == SS_BLACKFRAME || staticType() == SS_ETCHEDFRAME));
    }

    bool contains(const Control& other) const {
        CRect both;
        UnionRect(&both, &rect, &other.rect);
        return isContainer() && both == rect;
    }

    /// A spin control places itself on the border of its edit.
    bool isSpinOf(const Control& other) const {
        return className.EqualsNoCase(UPDOWN_CLASSA) &&
               reinterpret_cast<HWND>(SendMessageA(window, UDM_GETBUDDY, 0, 0)) == other.window;
    }

    CString name() const {
        return CString::Format("%d \"%s\"", GetDlgCtrlID(window), fx::windowText(window).GetString());
    }

    HWND window;
    LONG style;
    CString className;
    CRect rect;
};

/// A check box without a text may stand on a group box's frame, as the switch of the group.
bool overlapByMistake(const Control& a, const Control& b) {
    const auto isSwitchOf = [](const Control& box, const Control& group) {
        return box.isButton() && box.buttonType() == BS_AUTOCHECKBOX && group.isContainer() &&
               box.rect.top <= group.rect.top;
    };
    CRect common;
    IntersectRect(&common, &a.rect, &b.rect);
    return common.Width() > kTolerance && common.Height() > kTolerance && !a.contains(b) && !b.contains(a) &&
           !isSwitchOf(a, b) && !isSwitchOf(b, a) && !a.isSpinOf(b) && !b.isSpinOf(a);
}

/// A size in pixels at 96 DPI, at the DPI of the control's screen.
int scaled(HWND control, int pixels) {
    return MulDiv(pixels, GetDeviceCaps(CClientDC(control), LOGPIXELSX), USER_DEFAULT_SCREEN_DPI);
}

bool textFits(const Control& control) {
    const int kCheckMarkWidth = scaled(control.window, 17);
    const int kButtonMargins = scaled(control.window, 6);
    const int kGroupMargins = scaled(control.window, 14);

    CSize room = control.rect.Size();
    UINT format = DT_CALCRECT;
    if (control.isButton()) {
        const LONG type = control.buttonType();
        const bool isPushButton = type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW;
        room.cx -= isPushButton ? kButtonMargins : type == BS_GROUPBOX ? kGroupMargins : kCheckMarkWidth;
        format |= control.style & BS_MULTILINE ? DT_WORDBREAK : DT_SINGLELINE;
    } else if (control.isStatic() &&
               (control.staticType() <= SS_RIGHT || control.staticType() == SS_LEFTNOWORDWRAP)) {
        if (control.style & SS_ELLIPSISMASK)
            return true;
        format |= control.style & SS_NOPREFIX ? DT_NOPREFIX : 0;
        format |= control.style & SS_CENTERIMAGE     ? DT_SINGLELINE
                  : control.staticType() <= SS_RIGHT ? DT_WORDBREAK
                                                     : 0;
    } else {
        return true;
    }

    const CString text = fx::windowText(control.window);
    const CClientDC dc(control.window);
    const auto font = dc.Select(reinterpret_cast<HFONT>(SendMessageA(control.window, WM_GETFONT, 0, 0)));
    CRect needed({}, room);
    DrawTextA(dc, text, -1, &needed, format);
    return text.IsEmpty() || (needed.Width() <= room.cx && needed.Height() <= room.cy + kTolerance);
}

/// How far from its box's top-left corner a caption may be drawn, in pixels at 96 DPI.
constexpr CSize kCaptionReach(24, 8);

/// The pixels of a text drawn alone in one line, from the top-left corner of a canvas of the given size: all
/// of them, or only those darker than mid grey, which a smoothed edge drawn on another background still
/// shows.
std::vector<POINT> inkOf(const CString& text, HFONT font, CSize size, bool darkOnly = false) {
    PixelCanvas alone(size.cx, size.cy, colors::kWhite);
    const auto selected = alone.Select(font);
    SetBkMode(alone, TRANSPARENT);
    SetTextColor(alone, colors::kBlack);
    CRect room({}, size);
    DrawTextA(alone, text, -1, &room, DT_SINGLELINE);
    std::vector<POINT> ink;
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            if (const COLORREF pixel = alone.at(x, y);
                darkOnly ? GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 3 * 128
                         : pixel != colors::kWhite)
                ink.push_back({x, y});
    return ink;
}

/// Whether a control's own drawing shows every pixel of a text's ink at one offset, from 0 up to `reach`,
/// that `inkAt` tells.
template <class InkAt>
bool showsAllInk(const std::vector<POINT>& ink, CSize reach, InkAt inkAt) {
    for (int dy = 0; dy <= reach.cy; ++dy)
        for (int dx = 0; dx <= reach.cx; ++dx)
            if (std::ranges::all_of(ink, [&](POINT point) { return inkAt(point.x + dx, point.y + dy); }))
                return true;
    return false;
}

/// Whether a group box, as it draws itself, shows every pixel of its caption: none falls outside the box,
/// under its frame or to its clip. The caption is looked for near the box's top-left corner.
bool captionWhole(const Control& box) {
    const CSize size = box.rect.Size();
    PixelCanvas drawn(size.cx, size.cy, GetSysColor(COLOR_BTNFACE));
    SendMessageA(box.window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(drawn.GetSafeHdc()),
                 PRF_CLIENT | PRF_ERASEBKGND);
    const COLORREF background = drawn.at(size.cx / 2, size.cy / 2);
    // The frame's top line, where no caption reaches.
    const int lineX = size.cx - scaled(box.window, 8);
    int lineY = 0;
    while (lineY < size.cy / 2 && drawn.at(lineX, lineY) == background)
        ++lineY;
    const COLORREF frame = drawn.at(lineX, lineY);

    const CSize reach(scaled(box.window, kCaptionReach.cx), scaled(box.window, kCaptionReach.cy));
    const auto font = reinterpret_cast<HFONT>(SendMessageA(box.window, WM_GETFONT, 0, 0));
    const std::vector<POINT> ink =
        inkOf(fx::windowText(box.window), font, {size.cx + reach.cx, reach.cy + lineY * 2 + 2});
    return showsAllInk(ink, reach, [&](int x, int y) {
        const COLORREF pixel = drawn.at(x, y);
        return pixel != CLR_INVALID && pixel != background && pixel != frame;
    });
}

} // namespace

CStringArray layoutFaults(HWND dialog) {
    std::vector<Control> controls;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE)
            controls.emplace_back(child, dialog);

    CRect client;
    GetClientRect(dialog, &client);
    CStringArray faults;
    for (auto control = controls.begin(); control != controls.end(); ++control) {
        CRect both;
        UnionRect(&both, &client, &control->rect);
        if (both != client)
            faults.push_back(control->name() + " reaches outside the dialog");
        if (!textFits(*control))
            faults.push_back(control->name() + " is cut off");
        else if (control->isButton() && control->buttonType() == BS_GROUPBOX && !captionWhole(*control))
            faults.push_back(control->name() + " loses pixels of its caption");
        for (auto other = control + 1; other != controls.end(); ++other)
            if (overlapByMistake(*control, *other))
                faults.push_back(control->name() + " overlaps " + other->name());
    }
    return faults;
}

namespace {

/// A heading keeps this much of its column clear on each side of its text.
int headingMargin() {
    return 3 * GetSystemMetrics(SM_CXEDGE);
}

/// Whether a header, as it draws itself, shows every pixel of a heading within the heading's own column.
bool headingWhole(HWND header, int column, const CString& heading, HFONT font) {
    CRect client, area;
    GetClientRect(header, &client);
    Header_GetItemRect(header, column, &area);
    PixelCanvas drawn(client.Width(), client.Height(), GetSysColor(COLOR_BTNFACE));
    SendMessageA(header, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(drawn.GetSafeHdc()),
                 PRF_CLIENT | PRF_ERASEBKGND);
    // Leaves the column's dividers out.
    const int from = area.left + GetSystemMetrics(SM_CXEDGE), to = area.right - GetSystemMetrics(SM_CXEDGE);
    // What most of the column shows.
    std::map<COLORREF, int> counts;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = from; x < to; ++x)
            ++counts[drawn.at(x, y)];
    const COLORREF background =
        std::ranges::max_element(counts, {}, &std::pair<const COLORREF, int>::second)->first;
    return showsAllInk(inkOf(heading, font, area.Size(), true), area.Size(), [&](int x, int y) {
        x += from;
        return x < to && y < area.bottom && drawn.at(x, y) != background;
    });
}

BOOL CALLBACK collectCutHeadings(HWND window, LPARAM faults) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    const auto header = reinterpret_cast<HWND>(SendMessageA(window, LVM_GETHEADER, 0, 0));
    if (!CString(name).EqualsNoCase(WC_LISTVIEWA) || !header)
        return TRUE;
    const CClientDC dc(header);
    const auto font = reinterpret_cast<HFONT>(SendMessageA(header, WM_GETFONT, 0, 0));
    const auto selected = dc.Select(font);
    for (int column = 0; column < Header_GetItemCount(header); ++column) {
        char text[256] = {};
        HDITEMA item{};
        item.mask = HDI_TEXT | HDI_WIDTH;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        Header_GetItem(header, column, &item);
        SIZE extent{};
        GetTextExtentPoint32A(dc, text, static_cast<int>(strlen(text)), &extent);
        const char* fault = extent.cx + 2 * headingMargin() > item.cxy  ? "is cut off"
                            : !headingWhole(header, column, text, font) ? "loses pixels"
                                                                        : nullptr;
        if (fault)
            reinterpret_cast<CStringArray*>(faults)->push_back(
                CString::Format("%d \"%s\" %s at %d pixels", GetDlgCtrlID(window), text, fault, item.cxy));
    }
    return TRUE;
}

} // namespace

CStringArray cutHeadings(HWND dialog) {
    CStringArray faults;
    EnumChildWindows(dialog, collectCutHeadings, reinterpret_cast<LPARAM>(&faults));
    return faults;
}
