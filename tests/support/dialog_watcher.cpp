// The half of the dialog driver that notices dialogs and gives them to their scripts.
#include "support/dialog_driver.h"

#include <fx/wnd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace {

constexpr WORD kMenuClass = 32768;
constexpr WORD kDialogClass = 32770;

ExpectedDialogs* g_innermost = nullptr;
void (*g_reportStray)(const char*) = nullptr;

WORD classAtom(HWND window) {
    return GetClassWord(window, GCW_ATOM);
}

/// The title and the labels: enough to recognise a dialog, and all that a message box says.
std::string describe(HWND window) {
    if (classAtom(window) == kMenuClass)
        return "a popup menu";
    CString description = "\"" + fx::windowText(window) + "\"";
    for (HWND label = nullptr; (label = FindWindowExA(window, label, "Static", nullptr));)
        if (const CString text = fx::windowText(label); !text.IsEmpty())
            description += " [" + text + "]";
    return description.GetString();
}

void cancel(HWND window) {
    if (classAtom(window) == kMenuClass)
        EndMenu();
    else
        PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
}

void keepScreenshotIfWanted(const Dialog& dialog) {
    const char* folder = std::getenv("TQUI_SCREENSHOTS");
    if (!folder)
        return;
    static int serial = 0;
    std::string name = dialog.title().Left(40).GetString();
    std::ranges::replace_if(
        name, [](unsigned char c) { return !std::isalnum(c); }, '_');
    dialog.screenshot(CString::Format("%s/%03d_%s.png", folder, ++serial, name.c_str()));
}

} // namespace

/// A message-only window. What is posted to it is handled by whichever modal loop is running, which is how
/// the scripts get in there.
class DialogWatcher : public CWnd {
public:
    static DialogWatcher& instance() {
        static DialogWatcher watcher;
        return watcher;
    }

private:
    static constexpr UINT kWindowCreated = WM_APP;
    static constexpr UINT kScriptEnded = WM_APP + 1;
    static constexpr UINT_PTR kIdleTimer = 1;

    DialogWatcher() {
        CreateEx(0, "Static", "", 0, {}, HWND_MESSAGE);
        SetWindowsHookExA(WH_CBT, hook, nullptr, GetCurrentThreadId());
    }

    const fx::MessageMap& GetMessageMap() const override {
        static const fx::MessageMap map{
            CWnd::GetMessageMap(),
            {
                fx::onMessage<&DialogWatcher::serveShownWindow>(kWindowCreated),
                fx::onMessage<&DialogWatcher::serveShownWindow>(WM_TIMER),
                fx::onMessage<&DialogWatcher::requireClosed>(kScriptEnded),
            },
        };
        return map;
    }

    static LRESULT CALLBACK hook(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_CREATEWND) {
            const auto window = reinterpret_cast<HWND>(wParam);
            const bool isChild = reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs->style & WS_CHILD;
            if (!isChild && (classAtom(window) == kDialogClass || classAtom(window) == kMenuClass)) {
                instance().m_created.push_back(window);
                instance().PostMessage(kWindowCreated);
            }
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    void serveShownWindow() {
        std::erase_if(m_created, [](HWND window) { return !IsWindow(window); });
        const auto shown = std::ranges::find_if(m_created, IsWindowVisible);
        const HWND window = shown == m_created.end() ? nullptr : *shown;
        std::erase(m_created, window);

        // A modal loop shows its dialog when it first runs out of messages, and a timer's comes after that.
        if (m_created.empty())
            KillTimer(*this, kIdleTimer);
        else
            SetTimer(*this, kIdleTimer, USER_TIMER_MINIMUM, nullptr);
        if (window)
            serve(window);
    }

    void serve(HWND window) {
        ExpectedDialogs* expected = g_innermost;
        if (!expected || expected->m_inScript || expected->m_scripts.empty() || expected->m_failure)
            return reject(window, "unexpected: ");

        const Script script = std::move(expected->m_scripts.front());
        expected->m_scripts.pop_front();
        try {
            const auto inScript = fx::scopedValue(expected->m_inScript, true);
            Dialog dialog(window);
            if (classAtom(window) == kDialogClass) {
                dialog.settle();
                keepScreenshotIfWanted(dialog);
            }
            script(dialog);
            PostMessage(kScriptEnded, reinterpret_cast<WPARAM>(window));
        } catch (...) {
            fail(std::current_exception());
            cancel(window);
        }
    }

    /// A modal loop that was ended fetches no further message, so a window that is still there was left open.
    void requireClosed(WPARAM wParam, LPARAM) {
        if (const auto window = reinterpret_cast<HWND>(wParam); IsWindowVisible(window))
            reject(window, "left open by its script: ");
    }

    static void reject(HWND window, const char* reason) {
        const std::string description = reason + describe(window);
        if (g_innermost)
            fail(std::make_exception_ptr(std::runtime_error(description)));
        else if (g_reportStray)
            g_reportStray(description.c_str());
        else
            return;
        cancel(window);
    }

    static void fail(const std::exception_ptr& failure) {
        if (!g_innermost->m_failure)
            g_innermost->m_failure = failure;
    }

    std::vector<HWND> m_created;
};

ExpectedDialogs::ExpectedDialogs(std::deque<Script> scripts)
    : m_scripts(std::move(scripts)), m_outer(g_innermost) {
    DialogWatcher::instance();
    g_innermost = this;
}

ExpectedDialogs::~ExpectedDialogs() {
    g_innermost = m_outer;
}

void ExpectedDialogs::verify() const {
    if (m_failure)
        std::rethrow_exception(m_failure);
    if (!m_scripts.empty())
        throw std::runtime_error("an expected dialog did not open");
}

void reportStrayDialogs(void (*report)(const char* description)) {
    DialogWatcher::instance();
    g_reportStray = report;
}
