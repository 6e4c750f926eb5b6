#pragma once

#include "controls/painted_static.h"
#include "imaging/dib.h"

#include <tqui/cursors.h>

/// Sent by a canvas to its parent on a left double-click that no hook takes.
constexpr UINT WM_CANVAS_DBLCLK = WM_APP + 0x384;

/// A picture area. Its owner draws into a back buffer, which the canvas stretches over its client area.
/// Resizing the canvas replaces the buffer with a black one.
class CCavus : public CPaintedStatic {
public:
    using PaintHook = void (*)(INT_PTR userValue, CCavus& canvas, CDC& dc);
    using MouseHook = void (*)(INT_PTR userValue, CCavus& canvas, int code, int x, int y);

    /// A function of the owner's, with the value that it is called with.
    template <class Function>
    struct Hook {
        Function function = nullptr;
        INT_PTR userValue = 0;

        explicit operator bool() const { return function != nullptr; }
        void operator()(auto&&... arguments) const { function(userValue, arguments...); }
    };

    /// The code that the button hooks get.
    enum Button { kLeftButton, kMiddleButton, kRightButton };

    /// Leaves no canvas current.
    CCavus();
    ~CCavus() override;

    /// A black buffer of the client area's size.
    bool CreateBuffer(WORD bitCount);
    bool CreateBufferSized(int width, int height, WORD bitCount);
    /// From a resource of this module that holds a bitmap file image.
    bool LoadBuffer(WORD resourceId, const char* resourceType);
    /// Makes a bitmap file image the buffer and shows it at once. False, with the buffer as it was, when the
    /// bytes hold no complete image.
    bool ShowFileImage(std::span<const BYTE> bytes);

    /// The client rectangle, over which the buffer is shown.
    CRect GetBufferRect() const { return GetClientRect(); }
    /// The buffer's own pixels.
    CRect GetBufferSize() const { return {0, 0, m_buffer.getWidth(), m_buffer.getHeight()}; }

    // Both show the result at once.
    void FillBuffer(COLORREF color);
    void FillBufferHatch(int hatchStyle, COLORREF color);

    /// A context that draws into the buffer, valid until ReleaseBufferDC or EndBufferDraw.
    CDC& GetBufferDC();
    void ReleaseBufferDC(bool redraw);
    void EndBufferDraw() { m_buffer.endDraw(); }

    /// Moves the red frame that marks the current canvas to this one.
    void MakeCurrent();
    /// From a press that a hook took until a release that a hook took.
    bool IsButtonHeld() const { return m_buttonHeld; }

    /// A left click makes this canvas the current one.
    bool m_selectable = false;
    /// Null leaves the cursor as it is.
    const HCURSOR* m_cursor = &TqUI::g_cursor[TqUI::Cursor::kPointingHand];

    /// Paints in place of the canvas.
    Hook<PaintHook> m_paintHook;
    /// Gets the type of resizing and the new size, once the buffer has been replaced.
    Hook<MouseHook> m_sizeHook;
    // These three get a Button and the client point. A press takes the focus and captures the mouse.
    Hook<MouseHook> m_buttonDownHook;
    Hook<MouseHook> m_buttonUpHook;
    Hook<MouseHook> m_doubleClickHook;
    /// Gets the MK_ flags and the client point.
    Hook<MouseHook> m_mouseMoveHook;
    /// Gets the wheel's delta and the screen point.
    Hook<MouseHook> m_wheelHook;

protected:
    const fx::MessageMap& GetMessageMap() const override;
    /// A static without SS_NOTIFY lets the mouse pass through to its parent, so the canvas adds it.
    void PreSubclassWindow() override;

private:
    void OnPaint();
    void OnSize(UINT type, CSize size);
    bool OnSetCursor(UINT hitTest);
    void OnFocusChange();
    template <Button button>
    void OnButtonDown(UINT keyFlags, CPoint point);
    template <Button button>
    void OnButtonUp(UINT keyFlags, CPoint point);
    template <Button button>
    void OnDoubleClick(UINT keyFlags, CPoint point);
    void OnMouseMove(UINT keyFlags, CPoint point);
    bool OnMouseWheel(short delta, CPoint screenPoint);

    void FillBufferWith(HBRUSH brush);
    void ShowOwnCursor() const;

    bool m_buttonHeld = false;
    CDib m_buffer;
};

/// The canvas with the red frame, or null.
extern CCavus* g_currentCanvas;
