#pragma once

#include "support/dialog_driver.h"
#include "support/host_window.h"
#include "support/pixel_canvas.h"

/// A window on the screen whose child windows the controls under test subclass, as they would a dialog's.
class ControlPanel : public HostWindow {
public:
    ControlPanel() {
        SetForegroundWindow(*this);
        SetCursorPos(0, 0);
    }

    /// Ids count from 1, in the order of the calls.
    void add(CWnd& control, const char* className, DWORD style, CSize size, const char* text = "") {
        ++m_count;
        control.SubclassWindow(CreateWindowA(className, text, WS_CHILD | WS_VISIBLE | style, 10,
                                             100 * m_count, size.cx, size.cy, *this,
                                             reinterpret_cast<HMENU>(INT_PTR{m_count}), nullptr, nullptr));
        driver().settle();
    }

    Dialog driver() const { return Dialog(*this); }

    /// What the control shows once everything pending has been painted.
    PixelCanvas shown(const CWnd& control) const {
        driver().settle();
        return PixelCanvas(control.GetSafeHwnd());
    }

private:
    int m_count = 0;
};
