// Works real dialogs as a user would.
//
//     const int result = runDialog([&] { return showSetPointDialog(&mode, &size); }, [](Dialog& d) {
//         d.type(1051, "");
//         d.click(IDOK, messageBox("Parameter error!"));
//         d.type(1051, "2.5");
//         d.click(IDOK);
//     });
//
// Everything happens on one thread: a script is called from inside its dialog's own modal loop, once the
// dialog is on the screen. A dialog or menu that no script expects, or that its script leaves open, is
// cancelled and reported by an exception from runDialog, so that a test fails rather than hangs.
//
// With the environment variable TQUI_SCREENSHOTS set to a folder, a picture of each dialog is left there.
#pragma once

#include <fx/geometry.h>
#include <fx/string.h>

#include <deque>
#include <exception>
#include <functional>

class Dialog;
using Script = std::function<void(Dialog&)>;

/// The scripts for the dialogs that open, one after another, while this object lives.
class ExpectedDialogs : fx::NonCopyable {
public:
    explicit ExpectedDialogs(std::deque<Script> scripts);
    ~ExpectedDialogs();

    /// Throws the first failure, or that a script is left over.
    void verify() const;

private:
    friend class DialogWatcher;

    std::deque<Script> m_scripts;
    std::exception_ptr m_failure;
    ExpectedDialogs* m_outer;
    bool m_inScript = false;
};

/// Calls `action` and returns its result. Each dialog, message box or popup menu that it opens is given to
/// the next of the scripts. Can be used inside a script too, for any action that opens further dialogs.
template <class Action, class... Scripts>
auto runDialog(Action action, Scripts... scripts) {
    const ExpectedDialogs expected({Script(std::move(scripts))...});
    if constexpr (std::is_void_v<decltype(action())>) {
        action();
        expected.verify();
    } else {
        auto result = action();
        expected.verify();
        return result;
    }
}

/// A dialog, message box or popup menu on the screen; or any other window with controls. Controls are found
/// by id at any depth, a visible one first; id 0 is the window itself. An action throws when its control is
/// missing, hidden or disabled, and returns when all the messages that it caused have been handled.
class Dialog {
public:
    explicit Dialog(HWND window) : m_window(window) {}

    HWND handle() const { return m_window; }
    HWND item(int id) const;

    // Looking.
    bool isOpen() const;
    CString title() const { return text(0); }
    CString text(int id) const;
    bool isEnabled(int id) const;
    bool isVisible(int id) const;
    bool isChecked(int id) const;
    bool hasFocus(int id) const;
    /// The items of a list box or combo box, or the first column of a list view.
    CStringArray items(int id) const;
    /// The first selected item of any of the three, or -1.
    int selection(int id) const;
    /// The cells of a list view's row.
    CStringArray row(int id, int index) const;
    /// The middle of a list view's cell, for clickAt.
    CPoint cellPoint(int id, int rowIndex, int column) const;
    /// What is on the screen at a point of the control's client area.
    COLORREF pixel(int id, CPoint point) const;
    /// Writes the whole window to a PNG file.
    void screenshot(const char* path) const;

    // Acting. The scripts are for the dialogs that the action opens.

    /// Presses a button, which takes the focus; clicks the middle of any other control.
    template <class... Scripts>
    void click(int id, Scripts... scripts) {
        runDialog([&] { pressControl(id); }, scripts...);
    }
    template <class... Scripts>
    void clickAt(int id, CPoint point, Scripts... scripts) {
        runDialog([&] { mouse(id, point, {WM_LBUTTONDOWN, WM_LBUTTONUP}); }, scripts...);
    }
    /// Presses a key, by its virtual-key code, where the focus is.
    template <class... Scripts>
    void press(UINT key, Scripts... scripts) {
        runDialog([&] { pressKey(key); }, scripts...);
    }
    /// Clicks the close box of the title bar.
    template <class... Scripts>
    void closeBox(Scripts... scripts) {
        runDialog([&] { pressCloseBox(); }, scripts...);
    }
    /// Moves the pointer to a point of the control's client area and gives it the mouse messages.
    void mouse(int id, CPoint point, std::initializer_list<UINT> messages);
    /// Clicks a check box unless it already is as wanted.
    void check(int id, bool checked = true);
    void focus(int id);
    /// Types over the text of an edit or an editable combo box, key by key. The focus stays there.
    void type(int id, const char* text);
    /// Types where the focus is, such as into the edit box of a list view's label.
    void type(const char* text);
    /// Replaces the text at once, as pasting does, which no character filter sees.
    void paste(int id, const char* text);
    /// Makes an item of a combo box, list box or list view the only selected one.
    void select(int id, int index) { select(id, {index}); }
    void select(int id, std::initializer_list<int> indices);
    /// Brings a page of a property sheet to the front.
    void selectPage(int index);
    /// Handles all pending messages.
    void settle() const;

    // For a popup menu.
    CStringArray menuItems() const;
    bool isMenuItemChecked(UINT command) const;
    /// Chooses the item with the keyboard; the command arrives after the script has returned.
    void chooseMenuItem(UINT command);

private:
    HWND usable(int id) const;
    HMENU menu() const;
    void pressControl(int id);
    void pressKey(UINT key);
    void pressCloseBox();

    HWND m_window;
};

// Ready scripts.

/// Expects a message box with exactly this text, and presses the button.
Script messageBox(CString text, int answer = IDOK);
/// Types the path into the system's open or save dialog and confirms it.
Script chooseFile(CString path);
/// Selects the folder in the shell's folder browser, as a click on it in the tree does, and confirms it.
Script chooseFolder(CString path);
/// Selects the folder in the shell's folder browser and waits until its tree shows it selected. Wine's
/// browser may fill its tree anew soon after it opened, when the system tells it of a change of drives, and
/// fall back to the desktop: then the folder is selected again, as a user would.
void selectFolder(Dialog& browser, const CString& path);
/// Chooses a command from a popup menu.
Script menuChoice(UINT command);
/// Presses one button.
Script pressButton(int id);

/// From now on a dialog that opens outside any runDialog is cancelled too, and reported to `report`.
void reportStrayDialogs(void (*report)(const char* description));
