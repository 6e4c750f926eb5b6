// Typed message maps. A class lists its handlers in a table:
//
//     const fx::MessageMap& CPointDlg::GetMessageMap() const {
//         static const fx::MessageMap map{CDialog::GetMessageMap(), {
//             fx::onPaint<&CPointDlg::OnPaint>(),
//             fx::onCommand<&CPointDlg::OnRelative>(IDC_POINT_RELATIVE),
//         }};
//         return map;
//     }
//
// Each entry calls its handler through a function made for it, so a wrong signature does not compile. A
// handler replaces the default processing of its message; one that wants both calls CWnd::Default.
#pragma once

#include <fx/gdi.h>
#include <fx/object.h>

#include <initializer_list>
#include <vector>

class CCmdTarget;

namespace fx {

/// Added to a message that a parent offers to the control that it concerns.
constexpr UINT kReflected = 0xBC00;
/// Stands for all the WM_CTLCOLOR... messages.
constexpr UINT kCtlColor = 0x0019;

struct MessageEntry {
    using Thunk = LRESULT (*)(CCmdTarget& target, WPARAM wParam, LPARAM lParam);

    UINT message;
    Thunk call;
    // For WM_COMMAND and WM_NOTIFY: the notification code and the range of senders.
    UINT code = 0;
    UINT firstId = 0;
    UINT lastId = 0;
};

class FX_API MessageMap {
public:
    MessageMap() = default;
    MessageMap(const MessageMap& base, std::initializer_list<MessageEntry> entries)
        : m_base(&base), m_entries(entries) {}

    /// The first entry that matches, in this map or else in its bases; null for none.
    const MessageEntry* find(UINT message, UINT code = 0, UINT id = 0) const;

private:
    const MessageMap* m_base = nullptr;
    std::vector<MessageEntry> m_entries;
};

} // namespace fx

/// An object with a message map.
class FX_API CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget, CObject)

protected:
    virtual const fx::MessageMap& GetMessageMap() const;
};

namespace fx {
namespace detail {

template <class Member, class Class>
Class& owner(Member Class::*, CCmdTarget& target) {
    return static_cast<Class&>(target);
}

template <class Result, class Class, class Notification>
Notification& notification(Result (Class::*)(Notification&), LPARAM lParam) {
    return *reinterpret_cast<Notification*>(lParam);
}

/// Calls a handler and makes a message result of what it returns: 0 of void.
template <auto Handler, class... Arguments>
LRESULT call(CCmdTarget& target, Arguments&&... arguments) {
    auto& self = owner(Handler, target);
    if constexpr (std::is_void_v<decltype((self.*Handler)(arguments...))>) {
        (self.*Handler)(arguments...);
        return 0;
    } else if constexpr (std::is_pointer_v<decltype((self.*Handler)(arguments...))>) {
        return reinterpret_cast<LRESULT>((self.*Handler)(arguments...));
    } else {
        return (self.*Handler)(arguments...);
    }
}

template <auto Handler>
LRESULT callPlain(CCmdTarget& target, WPARAM, LPARAM) {
    return call<Handler>(target);
}

template <auto Handler>
LRESULT callWithDC(CCmdTarget& target, WPARAM wParam, LPARAM) {
    CDC dc(reinterpret_cast<HDC>(wParam));
    return call<Handler>(target, dc);
}

inline CPoint pointOf(LPARAM lParam) {
    return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

} // namespace detail

// Commands and notifications.

/// `void handler()`, for one notification code of a control.
template <auto Handler>
MessageEntry onControl(UINT code, UINT id) {
    return {WM_COMMAND, detail::callPlain<Handler>, code, id, id};
}

/// `void handler()`, for a button, a static that notifies, or a menu item.
template <auto Handler>
MessageEntry onCommand(UINT id) {
    return onControl<Handler>(0, id);
}

/// `void handler(UINT id)`, as onCommand for a range of ids.
template <auto Handler>
MessageEntry onCommandRange(UINT firstId, UINT lastId) {
    const auto thunk = [](CCmdTarget& target, WPARAM wParam, LPARAM) {
        return detail::call<Handler>(target, UINT{LOWORD(wParam)});
    };
    return {WM_COMMAND, thunk, 0, firstId, lastId};
}

/// `void handler()` or `void handler(const NMSOMETHING&)`, which answer 0; or either with a result.
template <auto Handler>
MessageEntry onNotify(UINT code, UINT id) {
    const auto thunk = [](CCmdTarget& target, WPARAM, [[maybe_unused]] LPARAM lParam) {
        if constexpr (requires { detail::notification(Handler, lParam); })
            return detail::call<Handler>(target, detail::notification(Handler, lParam));
        else
            return detail::call<Handler>(target);
    };
    return {WM_NOTIFY, thunk, code, id, id};
}

// Window messages.

/// `handler()` or `handler(WPARAM, LPARAM)`, with or without a result, for any message.
template <auto Handler>
MessageEntry onMessage(UINT message) {
    return {message, [](CCmdTarget& target, [[maybe_unused]] WPARAM wParam, [[maybe_unused]] LPARAM lParam) {
                if constexpr (requires { (detail::owner(Handler, target).*Handler)(); })
                    return detail::call<Handler>(target);
                else
                    return detail::call<Handler>(target, wParam, lParam);
            }};
}

/// `void handler()`.
template <auto Handler>
MessageEntry onPaint() {
    return {WM_PAINT, detail::callPlain<Handler>};
}

/// `bool handler(CDC&)`.
template <auto Handler>
MessageEntry onEraseBkgnd() {
    return {WM_ERASEBKGND, detail::callWithDC<Handler>};
}

/// `HBRUSH handler(CDC&)`, for the colours of a window and of its controls.
template <auto Handler>
MessageEntry onCtlColor() {
    return {kCtlColor, detail::callWithDC<Handler>};
}

/// `HBRUSH handler(CDC&)`, for a control that chooses its own colours.
template <auto Handler>
MessageEntry onCtlColorReflect() {
    return {kReflected + kCtlColor, detail::callWithDC<Handler>};
}

/// `void handler(UINT type, CSize clientSize)`.
template <auto Handler>
MessageEntry onSize() {
    return {WM_SIZE, [](CCmdTarget& target, WPARAM wParam, LPARAM lParam) {
                return detail::call<Handler>(target, static_cast<UINT>(wParam),
                                             CSize(LOWORD(lParam), HIWORD(lParam)));
            }};
}

/// `bool handler(UINT hitTest)`.
template <auto Handler>
MessageEntry onSetCursor() {
    return {WM_SETCURSOR, [](CCmdTarget& target, WPARAM, LPARAM lParam) {
                return detail::call<Handler>(target, UINT{LOWORD(lParam)});
            }};
}

/// `void handler(UINT keyFlags, CPoint clientPoint)`, for WM_MOUSEMOVE or a button message.
template <auto Handler>
MessageEntry onMouse(UINT message) {
    return {message, [](CCmdTarget& target, WPARAM wParam, LPARAM lParam) {
                return detail::call<Handler>(target, static_cast<UINT>(wParam), detail::pointOf(lParam));
            }};
}

/// `bool handler(short delta, CPoint screenPoint)`.
template <auto Handler>
MessageEntry onMouseWheel() {
    return {WM_MOUSEWHEEL, [](CCmdTarget& target, WPARAM wParam, LPARAM lParam) {
                return detail::call<Handler>(target, GET_WHEEL_DELTA_WPARAM(wParam), detail::pointOf(lParam));
            }};
}

/// `void handler(UINT key, UINT repeatCount, UINT flags)`, for WM_CHAR or a key message.
template <auto Handler>
MessageEntry onKey(UINT message) {
    return {message, [](CCmdTarget& target, WPARAM wParam, LPARAM lParam) {
                return detail::call<Handler>(target, static_cast<UINT>(wParam), UINT{LOWORD(lParam)},
                                             UINT{HIWORD(lParam)});
            }};
}

} // namespace fx
