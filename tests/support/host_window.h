#pragma once

#include <fx/wnd.h>

/// A visible top-level window that stands in for the host's and keeps the private messages that it gets.
class HostWindow : public CWnd {
public:
    struct Message {
        UINT message;
        WPARAM wParam;

        bool operator==(const Message&) const = default;
    };

    HostWindow() {
        CreateEx(0, "Static", "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE | SS_NOTIFY, {20, 20, 920, 620},
                 nullptr);
    }

    /// The messages from WM_APP on that have arrived since the last call, those still queued included.
    std::vector<Message> takeMessages() {
        for (MSG queued; PeekMessageA(&queued, *this, WM_APP, kLastPrivateMessage, PM_REMOVE);)
            DispatchMessageA(&queued);
        return std::exchange(m_messages, {});
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message >= WM_APP && message <= kLastPrivateMessage)
            m_messages.push_back({message, wParam});
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    static constexpr UINT kLastPrivateMessage = 0xBFFF;

    std::vector<Message> m_messages;
};
