#include <fx/wnd.h>

#include <fx/app.h>
#include <fx/data_exchange.h>

#include <commctrl.h>
#include <exception>
#include <unordered_map>

namespace {

/// One running RunModal.
struct ModalFrame {
    CWnd& window;
    std::exception_ptr thrown;
};

std::unordered_map<HWND, CWnd*> g_attached;
const MSG* g_currentMessage = nullptr;
ModalFrame* g_innermostModal = nullptr;

CWnd* g_awaitingWindow = nullptr;
HHOOK g_creationHook = nullptr;

WNDPROC replaceWindowProc(HWND window, WNDPROC procedure) {
    return reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

bool isCtlColor(UINT message) {
    return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}

/// The system may slip in a window of its own for the input method.
bool isInputMethodWindow(HWND window) {
    return (GetClassLongA(window, GCL_STYLE) & CS_IME) != 0;
}

/// The topmost window that the user could work in, for when the program is not the active one.
HWND frontWindowOfThread() {
    HWND found = nullptr;
    const auto visit = [](HWND window, LPARAM result) CALLBACK -> BOOL {
        const bool hasCaption = (GetWindowLongA(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION;
        if (!hasCaption || !IsWindowVisible(window) || !IsWindowEnabled(window))
            return TRUE;
        *reinterpret_cast<HWND*>(result) = window;
        return FALSE;
    };
    EnumThreadWindows(GetCurrentThreadId(), visit, reinterpret_cast<LPARAM>(&found));
    return found;
}

CString programName() {
    const CString path = fx::programPath();
    const CString file = path.Mid(path.FindLastOf("\\") + 1);
    const int dot = file.FindLastOf(".");
    return dot < 0 ? file : file.Left(dot);
}

} // namespace

CWnd::~CWnd() {
    const HWND owned = m_ownsWindow ? m_hWnd : nullptr;
    Detach();
    if (owned)
        ::DestroyWindow(owned);
}

CWnd* CWnd::FromHandle(HWND window) {
    const auto found = g_attached.find(window);
    return found == g_attached.end() ? nullptr : found->second;
}

bool CWnd::CreateEx(DWORD exStyle, const char* className, const char* title, DWORD style, const CRect& rect,
                    HWND parent, UINT id) {
    AttachNextWindow();
    const HWND window =
        CreateWindowExA(exStyle, className, title, style, rect.left, rect.top, rect.Width(), rect.Height(),
                        parent, reinterpret_cast<HMENU>(UINT_PTR{id}), GetModuleHandleA(nullptr), nullptr);
    CancelAttachNextWindow();
    return window != nullptr;
}

bool CWnd::SubclassWindow(HWND window) {
    if (m_hWnd || !IsWindow(window) || !g_attached.try_emplace(window, this).second)
        return false;
    m_hWnd = window;
    PreSubclassWindow();
    m_originalProc = replaceWindowProc(window, Dispatch);
    return true;
}

void CWnd::DestroyWindow() {
    if (m_hWnd)
        ::DestroyWindow(m_hWnd);
}

void CWnd::Detach() {
    if (!m_hWnd)
        return;
    if (m_originalProc)
        replaceWindowProc(m_hWnd, std::exchange(m_originalProc, nullptr));
    g_attached.erase(std::exchange(m_hWnd, nullptr));
    m_ownsWindow = false;
}

void CWnd::AttachNextWindow() {
    g_awaitingWindow = this;
    if (!g_creationHook)
        g_creationHook = SetWindowsHookExA(WH_CBT, OnWindowCreated, nullptr, GetCurrentThreadId());
}

void CWnd::CancelAttachNextWindow() {
    g_awaitingWindow = nullptr;
    if (g_creationHook)
        UnhookWindowsHookEx(std::exchange(g_creationHook, nullptr));
}

LRESULT CALLBACK CWnd::OnWindowCreated(int code, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CallNextHookEx(nullptr, code, wParam, lParam);
    const auto window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_CREATEWND && result == 0 && g_awaitingWindow && !isInputMethodWindow(window)) {
        CWnd& object = *g_awaitingWindow;
        CancelAttachNextWindow();
        try {
            object.m_ownsWindow = object.SubclassWindow(window);
        } catch (...) {
            ContainException();
            return 1;
        }
    }
    return result;
}

LRESULT CALLBACK CWnd::Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    CWnd* object = FromHandle(window);
    if (!object)
        return ::DefWindowProcA(window, message, wParam, lParam);

    const MSG current{window, message, wParam, lParam, 0, {}};
    const auto handling = fx::scopedValue(g_currentMessage, &current);
    LRESULT result = 0;
    try {
        result = object->WindowProc(message, wParam, lParam);
    } catch (...) {
        if (message == WM_PAINT)
            ValidateRect(window, nullptr); // Or the same message would come again, and fail again.
        ContainException();
    }
    if (message == WM_NCDESTROY)
        object->Detach();
    return result;
}

void CWnd::ContainException() noexcept {
    if (g_innermostModal) {
        if (!g_innermostModal->thrown)
            g_innermostModal->thrown = std::current_exception();
        g_innermostModal->window.AbortModal();
        return;
    }
    try {
        throw;
    } catch (const std::exception& error) {
        MessageBoxA(GetActiveWindow(), error.what(), nullptr, MB_ICONERROR);
    } catch (...) {
        MessageBoxA(GetActiveWindow(), "An unexpected error occurred.", nullptr, MB_ICONERROR);
    }
}

int CWnd::RunModal(const std::function<int()>& run) {
    fx::initCommonControls();
    ModalFrame frame{*this, nullptr};
    const auto running = fx::scopedValue(g_innermostModal, &frame);
    const int result = run();
    CancelAttachNextWindow();
    if (frame.thrown)
        std::rethrow_exception(frame.thrown);
    return result;
}

void CWnd::AbortModal() {}

void CWnd::PreSubclassWindow() {}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    return HandleMessage(message, wParam, lParam, result) ? result : DefWindowProc(message, wParam, lParam);
}

bool CWnd::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_COMMAND)
        return (m_exchangingData && lParam) || OnCommand(wParam, lParam);
    if (message == WM_NOTIFY)
        return lParam && OnNotify(*reinterpret_cast<NMHDR*>(lParam), result);

    HWND control = nullptr;
    if (isCtlColor(message)) {
        message = fx::kCtlColor;
        control = reinterpret_cast<HWND>(lParam);
    } else if (message == WM_DRAWITEM) {
        control = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem;
    }
    CWnd* child = control ? FromHandle(control) : nullptr;
    if (child && child != this && child->OnChildNotify(message, wParam, lParam, result))
        return true;
    return CallHandler(GetMessageMap().find(message), wParam, lParam, result);
}

bool CWnd::CallHandler(const fx::MessageEntry* entry, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (entry)
        result = entry->call(*this, wParam, lParam);
    return entry != nullptr;
}

bool CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Without a control the command is a menu's or an accelerator's, which count as the same.
    const UINT code = lParam ? HIWORD(wParam) : 0;
    LRESULT ignored;
    return CallHandler(GetMessageMap().find(WM_COMMAND, code, LOWORD(wParam)), wParam, lParam, ignored);
}

bool CWnd::OnNotify(NMHDR& header, LRESULT& result) {
    const auto id = static_cast<UINT>(header.idFrom);
    return CallHandler(GetMessageMap().find(WM_NOTIFY, header.code, id), id,
                       reinterpret_cast<LPARAM>(&header), result);
}

bool CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    return CallHandler(GetMessageMap().find(fx::kReflected + message), wParam, lParam, result);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_originalProc ? CallWindowProcA(m_originalProc, m_hWnd, message, wParam, lParam) : 0;
}

LRESULT CWnd::CallOriginalWide(UINT message, WPARAM wParam, LPARAM lParam) const {
    return m_originalProc ? CallWindowProcW(m_originalProc, m_hWnd, message, wParam, lParam) : 0;
}

LRESULT CWnd::Default() {
    return DefWindowProc(g_currentMessage->message, g_currentMessage->wParam, g_currentMessage->lParam);
}

bool CWnd::UpdateData(bool save) {
    const auto exchanging = fx::scopedValue(m_exchangingData, true);
    CDataExchange exchange(*this, save);
    try {
        DoDataExchange(exchange);
    } catch (const CDataExchange::Refused&) {
        return false;
    }
    return true;
}

void CWnd::DoDataExchange(CDataExchange&) {}

CString CWnd::GetWindowText() const {
    return fx::windowText(m_hWnd);
}

CString CWnd::GetDlgItemText(int id) const {
    return fx::windowText(GetDlgItem(id));
}

void CWnd::ModifyStyle(DWORD remove, DWORD add) {
    const auto style = static_cast<DWORD>(GetWindowLongA(m_hWnd, GWL_STYLE));
    SetWindowLongA(m_hWnd, GWL_STYLE, static_cast<LONG>((style & ~remove) | add));
}

CRect CWnd::GetClientRect() const {
    CRect rect;
    ::GetClientRect(m_hWnd, &rect);
    return rect;
}

CRect CWnd::GetWindowRect() const {
    CRect rect;
    ::GetWindowRect(m_hWnd, &rect);
    return rect;
}

CPoint CWnd::ClientToScreen(CPoint point) const {
    ::ClientToScreen(m_hWnd, &point);
    return point;
}

CPoint CWnd::ScreenToClient(CPoint point) const {
    ::ScreenToClient(m_hWnd, &point);
    return point;
}

CPoint CWnd::GetMessagePoint() const {
    return ScreenToClient(fx::detail::pointOf(static_cast<LPARAM>(GetMessagePos())));
}

void CWnd::MoveWindow(const CRect& rect, bool repaint) {
    ::MoveWindow(m_hWnd, rect.left, rect.top, rect.Width(), rect.Height(), repaint);
}

void CWnd::Invalidate(bool erase) {
    if (m_hWnd)
        InvalidateRect(m_hWnd, nullptr, erase);
}

void CWnd::RedrawWindow() {
    if (m_hWnd)
        ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CWnd::EnableDlgItems(std::initializer_list<int> ids, bool enable) {
    const HWND focus = GetFocus();
    HWND lostFocus = nullptr;
    for (const int id : ids) {
        const HWND control = GetDlgItem(id);
        if (!enable && control && (control == focus || IsChild(control, focus)))
            lostFocus = control;
        ::EnableWindow(control, enable);
    }
    if (lostFocus) {
        const HWND dialog = GetAncestor(m_hWnd, GA_ROOT);
        ::SendMessageA(dialog, WM_NEXTDLGCTL,
                       reinterpret_cast<WPARAM>(GetNextDlgTabItem(dialog, lostFocus, FALSE)), TRUE);
    }
}

void CWnd::ShowDlgItems(std::initializer_list<int> ids, bool show) {
    for (const int id : ids)
        ::ShowWindow(GetDlgItem(id), show ? SW_SHOW : SW_HIDE);
}

CString fx::windowText(HWND window) {
    std::string text(GetWindowTextLengthA(window), '\0');
    text.resize(GetWindowTextA(window, text.data(), static_cast<int>(text.size()) + 1));
    return text;
}

HWND fx::modalOwner(const CWnd* parent) {
    if (parent && parent->GetSafeHwnd())
        return GetAncestor(*parent, GA_ROOT);
    const HWND active = GetActiveWindow();
    return active && IsWindowEnabled(active) ? active : frontWindowOfThread();
}

void fx::initCommonControls() {
    const auto init = [](DWORD classes) {
        const INITCOMMONCONTROLSEX request{sizeof request, classes};
        return InitCommonControlsEx(&request);
    };
    // One by one: the standard classes are refused in a host without a manifest for version 6.
    [[maybe_unused]] static const BOOL once[] = {init(ICC_WIN95_CLASSES), init(ICC_STANDARD_CLASSES)};
}

int AfxMessageBox(const char* text, UINT type) {
    if (!(type & MB_ICONMASK))
        type |= (type & MB_TYPEMASK) == MB_OK ? MB_ICONEXCLAMATION : MB_ICONQUESTION;
    return MessageBoxA(fx::modalOwner(nullptr), text, programName(), type);
}
