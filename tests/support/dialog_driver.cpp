// The half of the dialog driver that reads and works controls.
#include "support/dialog_driver.h"

#include "support/screenshot.h"

#include <fx/wnd.h>

#include <commctrl.h>
#include <dlgs.h>
#include <prsht.h>
#include <shlobj.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int kMaxTextLength = 8192;
constexpr int kMaxMessagesInARow = 100000;

// Ends the running script by an exception, so callers such as item need no return value after it.
[[noreturn]] void fail(const CString& what) {
    throw std::runtime_error(what);
}

// Class names are compared without regard to case, as Windows itself does.
bool isOfClass(HWND window, const char* name) {
    char own[64] = {};
    GetClassNameA(window, own, sizeof own);
    return fx::compareNoCase(own, name) == 0;
}

int send(HWND window, UINT message, WPARAM wParam = 0, const void* lParam = nullptr) {
    return static_cast<int>(SendMessageA(window, message, wParam, reinterpret_cast<LPARAM>(lParam)));
}

// Setting a selection by message does not make a list box or combo box tell its parent, as a
// user's choice would. This sends the missing WM_COMMAND.
void notifyParent(HWND control, WORD code) {
    send(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code), control);
}

/// The nearest descendant with the id: a combo box's own edit must not be taken for a dialog's control.
HWND findControl(HWND root, int id, bool visibleOnly) {
    // Searches level by level, which is what makes the first match the nearest. Combo boxes are
    // tested themselves but not entered.
    for (std::deque<HWND> parents{root}; !parents.empty(); parents.pop_front()) {
        for (HWND child = GetWindow(parents.front(), GW_CHILD); child;
             child = GetWindow(child, GW_HWNDNEXT)) {
            if (GetDlgCtrlID(child) == id && (!visibleOnly || IsWindowVisible(child)))
                return child;
            if (!isOfClass(child, WC_COMBOBOXA))
                parents.push_back(child);
        }
    }
    return nullptr;
}

// The row travels in wParam and the column in the item. Text beyond the buffer is cut.
CString cellText(HWND list, int row, int column) {
    std::vector<char> text(kMaxTextLength);
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = text.data();
    item.cchTextMax = kMaxTextLength;
    send(list, LVM_GETITEMTEXTA, row, &item);
    return item.pszText;
}

// The mask covers both bits, so a state of 0 clears selection and focus. Row -1 addresses all the
// rows at once.
void setRowState(HWND list, int row, UINT state) {
    LVITEMA item{};
    item.state = state;
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    send(list, LVM_SETITEMSTATE, row, &item);
}

// A real press message names its own button as held in wParam, while a release no longer does.
WPARAM heldButton(UINT message) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        return MK_LBUTTON;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        return MK_MBUTTON;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        return MK_RBUTTON;
    default:
        return 0;
    }
}

void postKey(HWND window, UINT key) {
    PostMessageA(window, WM_KEYDOWN, key, 1);
    // A release carries the bits for "was down" and "going up", here in the high word of lParam.
    PostMessageA(window, WM_KEYUP, key, MAKELPARAM(1, KF_UP | KF_REPEAT));
}

} // namespace

HWND Dialog::item(int id) const {
    // Id 0 stands for the dialog itself.
    if (id == 0)
        return m_window;
    // Pages of a property sheet may use the same id, so a visible control is preferred. A hidden
    // one is still found, which lets isVisible answer false instead of failing.
    for (const bool visibleOnly : {true, false})
        if (const HWND control = findControl(m_window, id, visibleOnly))
            return control;
    fail(CString::Format("\"%s\" has no control %d", title().GetString(), id));
}

// Guards the methods that act like a user, who could not reach such a control either.
HWND Dialog::usable(int id) const {
    if (!isVisible(id) || !isEnabled(id))
        fail(CString::Format("control %d of \"%s\" is hidden or disabled", id, title().GetString()));
    return item(id);
}

bool Dialog::isOpen() const {
    // A property sheet that has ended stays on the screen a little longer, but without a current page.
    const bool isSheet = FindWindowExA(m_window, nullptr, WC_TABCONTROLA, nullptr) != nullptr;
    // A window without a tab control needs only to be visible.
    return IsWindowVisible(m_window) && (!isSheet || SendMessageA(m_window, PSM_GETCURRENTPAGEHWND, 0, 0));
}

CString Dialog::text(int id) const {
    return fx::windowText(item(id));
}

bool Dialog::isEnabled(int id) const {
    return IsWindowEnabled(item(id));
}

bool Dialog::isVisible(int id) const {
    return IsWindowVisible(item(id));
}

bool Dialog::isChecked(int id) const {
    // The third, undetermined state of a box counts as not checked.
    return send(item(id), BM_GETCHECK) == BST_CHECKED;
}

bool Dialog::hasFocus(int id) const {
    // In a combo box the focus lies on its inner edit, hence the test for a child. GetFocus knows
    // just the windows of the calling thread, so the driver must run on the dialog's thread.
    return GetFocus() == item(id) || IsChild(item(id), GetFocus());
}

CStringArray Dialog::items(int id) const {
    const HWND list = item(id);
    const bool isView = isOfClass(list, WC_LISTVIEWA);
    const bool isCombo = isOfClass(list, WC_COMBOBOXA);
    CStringArray texts(send(list, isView ? LVM_GETITEMCOUNT : isCombo ? CB_GETCOUNT : LB_GETCOUNT));
    for (int i = 0; i < std::ssize(texts); ++i) {
        if (isView) {
            texts[i] = cellText(list, i, 0);
        } else {
            // The reported length leaves out the closing zero, for which 1 is added.
            std::vector<char> text(send(list, isCombo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, i) + 1);
            send(list, isCombo ? CB_GETLBTEXT : LB_GETTEXT, i, text.data());
            texts[i] = text.data();
        }
    }
    return texts;
}

int Dialog::selection(int id) const {
    const HWND list = item(id);
    if (isOfClass(list, WC_LISTVIEWA))
        return ListView_GetNextItem(list, -1, LVNI_SELECTED);
    if (isOfClass(list, WC_COMBOBOXA))
        return send(list, CB_GETCURSEL);
    // LB_GETCURSEL would give the focused item in a box with multiple selection, so the items are
    // asked one by one. Errors are negative and do not count as selected.
    for (int i = 0; i < send(list, LB_GETCOUNT); ++i)
        if (send(list, LB_GETSEL, i) > 0)
            return i;
    return -1;
}

CStringArray Dialog::row(int id, int index) const {
    const HWND list = item(id);
    // A row that does not exist would otherwise read as a row of empty cells.
    if (index < 0 || index >= ListView_GetItemCount(list))
        fail(CString::Format("list %d has no row %d", id, index));
    CStringArray cells(Header_GetItemCount(ListView_GetHeader(list)));
    for (int column = 0; column < std::ssize(cells); ++column)
        cells[column] = cellText(list, index, column);
    return cells;
}

CPoint Dialog::cellPoint(int id, int rowIndex, int column) const {
    CRect cell(LVIR_LABEL, column, 0, 0); // The message takes its arguments in the rectangle.
    // The row is scrolled into view first; the point of a row outside it could not be clicked. The
    // result is in client coordinates, as mouse expects.
    ListView_EnsureVisible(item(id), rowIndex, FALSE);
    send(item(id), LVM_GETSUBITEMRECT, rowIndex, &cell);
    return cell.CenterPoint();
}

COLORREF Dialog::pixel(int id, CPoint point) const {
    // The temporary device context lives until the end of the statement, so it is released after
    // the pixel is read.
    return GetPixel(CClientDC(item(id)), point.x, point.y);
}

void Dialog::screenshot(const char* path) const {
    // Handles pending paint messages first, so that the picture shows the current state.
    settle();
    saveScreenshot(m_window, path);
}

// Handles messages until the queue is empty. The methods that act on controls end with it, so a
// test sees the finished effect. A window that keeps producing messages, for example by not
// validating its paint area, would hang the test; the limit turns that into a failure that names
// the last message.
void Dialog::settle() const {
    MSG message;
    for (int count = 0; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE); ++count) {
        if (count == kMaxMessagesInARow)
            fail(CString::Format("\"%s\" never runs out of messages (0x%X)", title().GetString(),
                                 message.message));
        // Comes before the normal dispatch, since this call gives Tab, Enter and Escape their
        // meaning in a dialog.
        if (!IsDialogMessageA(m_window, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
}

void Dialog::pressControl(int id) {
    const HWND control = usable(id);
    // BM_CLICK is understood by buttons alone; any other control gets a press and release in its
    // middle. The click is sent, so if it opens a modal dialog, this returns after that has
    // closed.
    if (!isOfClass(control, WC_BUTTONA)) {
        CRect client;
        GetClientRect(control, &client);
        return mouse(id, client.CenterPoint(), {WM_LBUTTONDOWN, WM_LBUTTONUP});
    }
    send(control, BM_CLICK);
    settle();
}

void Dialog::mouse(int id, CPoint point, std::initializer_list<UINT> messages) {
    const HWND control = usable(id);
    // The conversion overwrites its argument, and the messages still need the client coordinates.
    CPoint onScreen = point;
    ClientToScreen(control, &onScreen);
    // The real pointer is moved too, for code that asks for its position. The move is handled
    // before the buttons are queued.
    SetCursorPos(onScreen.x, onScreen.y);
    settle();
    // All are queued at once: a list view waits for the release while it handles the press.
    for (const UINT message : messages)
        PostMessageA(control, message, heldButton(message), MAKELPARAM(point.x, point.y));
    settle();
}

void Dialog::pressKey(UINT key) {
    // The key is posted, because settle can show IsDialogMessageA just what comes through the
    // queue.
    postKey(GetFocus() ? GetFocus() : m_window, key);
    settle();
}

void Dialog::pressCloseBox() {
    // What the title bar posts for a click on its close box.
    PostMessageA(m_window, WM_SYSCOMMAND, SC_CLOSE, 0);
    settle();
}

void Dialog::check(int id, bool checked) {
    // A click toggles, so it is made only when the state differs. A disabled box that is already
    // right therefore passes.
    if (isChecked(id) != checked)
        pressControl(id);
}

void Dialog::focus(int id) {
    // usable is called even when the focus is already there, so a disabled control still fails.
    // Setting the focus again could take it from a combo box's edit.
    if (const HWND control = usable(id); !hasFocus(id))
        SetFocus(control);
    settle();
}

void Dialog::type(int id, const char* text) {
    focus(id);
    // Works on the focused window, which in a combo box is the inner edit. 0 to -1 selects the
    // whole text. Deleting it is a change of its own, so the dialog sees an empty field before the
    // first character.
    send(GetFocus(), EM_SETSEL, 0, reinterpret_cast<void*>(-1));
    send(GetFocus(), WM_CLEAR);
    type(text);
}

void Dialog::type(const char* text) {
    // Each character is a separate change: "102" passes through "1" and "10". The cast keeps
    // characters above 127 from becoming negative.
    for (const char character : std::string_view(text))
        send(GetFocus(), WM_CHAR, static_cast<BYTE>(character), reinterpret_cast<void*>(1));
    settle();
}

void Dialog::paste(int id, const char* text) {
    focus(id);
    send(GetFocus(), EM_SETSEL, 0, reinterpret_cast<void*>(-1));
    // Replaces the text in one step, so the dialog does not see half-typed values as it does with
    // type.
    send(GetFocus(), EM_REPLACESEL, FALSE, text);
    settle();
}

void Dialog::select(int id, std::initializer_list<int> indices) {
    focus(id);
    const HWND list = item(id);
    const bool isView = isOfClass(list, WC_LISTVIEWA);
    const bool isCombo = isOfClass(list, WC_COMBOBOXA);
    const int count = send(list, isView ? LVM_GETITEMCOUNT : isCombo ? CB_GETCOUNT : LB_GETCOUNT);
    // Everything is checked before anything changes. An empty list of indices passes and clears
    // the selection.
    if (std::ranges::any_of(indices, [count](int index) { return index < 0 || index >= count; }))
        fail(CString::Format("list %d has only %d items", id, count));

    if (isView) {
        // Drops the old selection first, since setting a row leaves the others as they are. The
        // mark is the anchor from which a later Shift selection extends. A list view reports these
        // changes itself, so no notice is sent here.
        setRowState(list, -1, 0);
        for (const int index : indices) {
            ListView_SetSelectionMark(list, index);
            setRowState(list, index, LVIS_SELECTED | LVIS_FOCUSED);
        }
    } else if (!isCombo && GetWindowLongA(list, GWL_STYLE) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) {
        // Index -1 deselects all the items.
        SendMessageA(list, LB_SETSEL, FALSE, -1);
        for (const int index : indices)
            SendMessageA(list, LB_SETSEL, TRUE, index);
        notifyParent(list, LBN_SELCHANGE);
    } else {
        // With a single selection the first index counts and any others are ignored.
        send(list, isCombo ? CB_SETCURSEL : LB_SETCURSEL, indices.size() ? *indices.begin() : -1);
        if (isCombo)
            notifyParent(list, CBN_SELENDOK);
        notifyParent(list, isCombo ? CBN_SELCHANGE : LBN_SELCHANGE);
    }
    settle();
}

void Dialog::selectPage(int index) {
    send(m_window, PSM_SETCURSEL, index);
    settle();
}

HMENU Dialog::menu() const {
    // Only the window of an open popup menu answers this message, so the menu methods need a
    // Dialog that stands for one.
    return reinterpret_cast<HMENU>(SendMessageA(m_window, MN_GETHMENU, 0, 0));
}

CStringArray Dialog::menuItems() const {
    CStringArray texts;
    for (int position = 0; position < GetMenuItemCount(menu()); ++position) {
        char text[256] = {};
        // A separator adds an empty text, which keeps the indices equal to the menu positions.
        GetMenuStringA(menu(), position, text, sizeof text, MF_BYPOSITION);
        texts.emplace_back(text);
    }
    return texts;
}

bool Dialog::isMenuItemChecked(UINT command) const {
    return GetMenuState(menu(), command, MF_BYCOMMAND) & MF_CHECKED;
}

void Dialog::chooseMenuItem(UINT command) {
    // The loop below stops only at the command, so a missing one has to be refused first.
    if (GetMenuState(menu(), command, MF_BYCOMMAND) == UINT_MAX)
        fail(CString::Format("the menu has no command %u", command));
    // Home first: the pointer may happen to rest on an item.
    PostMessageA(m_window, WM_KEYDOWN, VK_HOME, 1);
    // The Down key skips separators by itself. With two items and a separator before the command,
    // two presses reach it.
    for (int position = 0; GetMenuItemID(menu(), position) != command; ++position)
        if (!(GetMenuState(menu(), position, MF_BYPOSITION) & MF_SEPARATOR))
            PostMessageA(m_window, WM_KEYDOWN, VK_DOWN, 1);
    // The keys are left in the queue for the menu's own message loop; settle is not called here.
    PostMessageA(m_window, WM_CHAR, '\r', 1);
}

Script messageBox(CString text, int answer) {
    return [text = std::move(text), answer](Dialog& box) {
        CString shown;
        // Joins the texts of all the static controls, passing the last one found as the start of
        // the next search.
        for (HWND label = nullptr; (label = FindWindowExA(box.handle(), label, WC_STATICA, nullptr));)
            shown += fx::windowText(label);
        if (shown != text)
            fail("expected the message \"" + text + "\", not \"" + shown + "\" in \"" + box.title() + "\"");
        box.click(answer);
    };
}

Script chooseFile(CString path) {
    return [path = std::move(path)](Dialog& dialog) {
        // Some file dialogs have a combo box for the name and others a plain edit. findControl is
        // used because item would fail if the combo box is absent.
        const HWND nameCombo = findControl(dialog.handle(), cmb13, true);
        SetWindowTextA(nameCombo ? nameCombo : dialog.item(edt1), path);
        dialog.click(IDOK);
    };
}

void selectFolder(Dialog& browser, const CString& path) {
    constexpr int kTree = 0x3741;
    constexpr int kAttempts = 30;
    constexpr DWORD kPauseMs = 100;
    // The tree shows single folder names, so the last part of the path is compared. Without a
    // backslash the search gives -1 and the whole text is used.
    const CString name = path.Mid(path.FindLastOf("\\") + 1);
    const auto selectedName = [&] {
        const HWND tree = browser.item(kTree);
        char text[MAX_PATH] = "";
        TVITEMA request{};
        request.mask = TVIF_TEXT;
        request.hItem = reinterpret_cast<HTREEITEM>(send(tree, TVM_GETNEXTITEM, TVGN_CARET));
        request.pszText = text;
        request.cchTextMax = MAX_PATH;
        // Empty when nothing is selected or the text cannot be read, which counts as not yet
        // selected.
        return request.hItem && send(tree, TVM_GETITEMA, 0, &request) ? CString(text) : CString();
    };
    // Selected, and still so after a pause, in which a late refill would have shown.
    for (int attempt = 0, seen = 0; seen < 2; ++attempt) {
        // 30 rounds of up to 100 ms each give the browser about three seconds.
        if (attempt == kAttempts)
            fail("the folder browser to keep " + path + " selected");
        if (selectedName() != name) {
            // Starts the count again, as the two sightings must follow each other. TRUE says that
            // the selection is given as a path.
            seen = 0;
            send(browser.handle(), BFFM_SETSELECTIONA, TRUE, path.GetString());
        } else {
            ++seen;
        }
        // Waits for the pause or until a message arrives, which settle then handles so that the
        // tree can go on filling.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPauseMs, QS_ALLINPUT);
        browser.settle();
    }
}

Script chooseFolder(CString path) {
    // The path is held by value, since the script runs after this function has returned.
    return [path = std::move(path)](Dialog& browser) {
        selectFolder(browser, path);
        browser.click(IDOK);
    };
}

Script menuChoice(UINT command) {
    return [command](Dialog& menu) { menu.chooseMenuItem(command); };
}

Script pressButton(int id) {
    return [id](Dialog& dialog) { dialog.click(id); };
}
