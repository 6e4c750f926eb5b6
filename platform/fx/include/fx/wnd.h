// Windows. Like the library that it serves, the class library belongs to one user-interface thread.
#pragma once

#include <fx/message_map.h>

#include <functional>
#include <initializer_list>

class CDataExchange;

/// A window whose messages go through its class's message map. Converts to its handle, which is null while
/// there is no window.
///
/// An exception that leaves a handler never unwinds through the window procedure: it ends the innermost
/// modal dialog, whose DoModal throws it again. With no such dialog it is shown in a message box.
class FX_API CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd, CCmdTarget)

    /// Destroys a window that the object created; lets go of one that it subclassed.
    ~CWnd() override;

    operator HWND() const { return m_hWnd; }
    HWND GetSafeHwnd() const { return m_hWnd; }
    /// The object that a window is attached to, or null.
    static CWnd* FromHandle(HWND window);

    bool CreateEx(DWORD exStyle, const char* className, const char* title, DWORD style, const CRect& rect,
                  HWND parent, UINT id = 0);
    /// Takes over the messages of an existing window.
    bool SubclassWindow(HWND window);
    bool SubclassDlgItem(int id, const CWnd& parent) { return SubclassWindow(parent.GetDlgItem(id)); }
    void DestroyWindow();

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendMessageA(m_hWnd, message, wParam, lParam);
    }
    /// Posts nothing while there is no window.
    bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return m_hWnd && ::PostMessageA(m_hWnd, message, wParam, lParam);
    }

    CString GetWindowText() const;
    void SetWindowText(const char* text) { ::SetWindowTextA(m_hWnd, text); }
    HFONT GetFont() const { return reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)); }
    void SetFont(HFONT font) { SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE); }
    void ModifyStyle(DWORD remove, DWORD add);
    void EnableWindow(bool enable) { ::EnableWindow(m_hWnd, enable); }
    void ShowWindow(int command) { ::ShowWindow(m_hWnd, command); }
    void SetFocus() { ::SetFocus(m_hWnd); }
    bool HasFocus() const { return m_hWnd && GetFocus() == m_hWnd; }

    CRect GetClientRect() const;
    /// In screen coordinates.
    CRect GetWindowRect() const;
    CPoint ClientToScreen(CPoint point) const;
    CPoint ScreenToClient(CPoint point) const;
    CRect ScreenToClient(const CRect& rect) const { return {ScreenToClient(rect.TopLeft()), rect.Size()}; }
    /// Where the pointer was, in client coordinates, when the message being handled was queued.
    CPoint GetMessagePoint() const;
    void MoveWindow(const CRect& rect, bool repaint = true);

    // Both do nothing while there is no window, where the Win32 calls would repaint the whole desktop.
    void Invalidate(bool erase = true);
    /// Invalidates, erases and paints at once.
    void RedrawWindow();

    // Child windows by their ids.
    HWND GetDlgItem(int id) const { return ::GetDlgItem(m_hWnd, id); }
    CString GetDlgItemText(int id) const;
    void SetDlgItemText(int id, const char* text) { ::SetDlgItemTextA(m_hWnd, id, text); }
    bool IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED; }
    void CheckDlgButton(int id, bool checked) {
        ::CheckDlgButton(m_hWnd, id, checked ? BST_CHECKED : BST_UNCHECKED);
    }
    void CheckRadioButton(int firstId, int lastId, int id) {
        ::CheckRadioButton(m_hWnd, firstId, lastId, id);
    }
    /// A control that is disabled while it has the focus passes it on, so that the keyboard keeps working.
    void EnableDlgItems(std::initializer_list<int> ids, bool enable);
    void ShowDlgItems(std::initializer_list<int> ids, bool show);

    /// Runs DoDataExchange: from the controls into the members, or with `save` false the other way. False
    /// when a value was refused. Meanwhile the commands of the window's controls are not handled.
    bool UpdateData(bool save = true);

protected:
    virtual void DoDataExchange(CDataExchange& exchange);

    /// Called once the handle is known and before the first message arrives.
    virtual void PreSubclassWindow();
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    /// The procedure that the window had before this object took over.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    /// The default processing of the message being handled.
    LRESULT Default();
    /// Gives the original window procedure a message whose texts are UTF-16.
    LRESULT CallOriginalWide(UINT message, WPARAM wParam, LPARAM lParam) const;

    // These three look for a handler in the message map, and return whether there was one.
    virtual bool OnCommand(WPARAM wParam, LPARAM lParam);
    virtual bool OnNotify(NMHDR& header, LRESULT& result);
    /// A message that the parent got about this control, offered here first.
    virtual bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    /// Calls `run`, which runs a modal loop for this window, and throws what a handler threw meanwhile.
    int RunModal(const std::function<int()>& run);
    /// Ends that loop after a handler has thrown.
    virtual void AbortModal();

    /// Attaches the next window that this thread creates, before its first message.
    void AttachNextWindow();
    /// Ends that wait, in case the creation failed.
    static void CancelAttachNextWindow();
    /// The window procedure of every attached window.
    static LRESULT CALLBACK Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

    HWND m_hWnd = nullptr;

private:
    static LRESULT CALLBACK OnWindowCreated(int code, WPARAM wParam, LPARAM lParam);
    static void ContainException() noexcept;
    bool CallHandler(const fx::MessageEntry* entry, WPARAM wParam, LPARAM lParam, LRESULT& result);
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    void Detach();

    WNDPROC m_originalProc = nullptr;
    bool m_ownsWindow = false;
    bool m_exchangingData = false;
};

namespace fx {

/// The text of any window.
FX_API CString windowText(HWND window);

/// The window that owns a modal dialog with the given parent: the parent's top-level window, and with no
/// parent the thread's active one.
FX_API HWND modalOwner(const CWnd* parent);

/// Registers the classes of the common controls; a second call does nothing.
FX_API void initCommonControls();

} // namespace fx

/// A message box over the active window, titled with the program's name. Without an icon in `type`, a
/// question gets the question mark and a statement the exclamation mark.
FX_API int AfxMessageBox(const char* text, UINT type = MB_OK);
