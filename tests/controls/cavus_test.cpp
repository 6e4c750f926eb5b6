#include "controls/cavus.h"
#include "controls/control_panel.h"
#include "support/leaks.h"
#include "support/test.h"

using namespace colors;

namespace {

struct CanvasFixture {
    CanvasFixture() { panel.add(canvas, "Static", SS_NOTIFY, {4, 2}); }

    /// Without handling any pending message.
    std::string shownNow() const { return PixelCanvas(canvas.GetSafeHwnd()).picture(); }

    ControlPanel panel;
    CCavus canvas;
};

} // namespace

TEST_CASE_FIXTURE(CanvasFixture, "a canvas stretches its buffer, and shows a drawing when asked to") {
    REQUIRE(canvas.CreateBufferSized(2, 1, 24));
    CHECK(canvas.GetBufferSize() == CRect(0, 0, 2, 1));
    CHECK(canvas.GetBufferRect() == CRect(0, 0, 4, 2));
    canvas.FillBuffer(kWhite);
    CHECK(shownNow() == "..../....");

    SetPixel(canvas.GetBufferDC(), 0, 0, kRed);
    canvas.ReleaseBufferDC(false);
    CHECK(panel.shown(canvas).picture() == "..../....");
    SetPixel(canvas.GetBufferDC(), 1, 0, kBlue);
    canvas.ReleaseBufferDC(true);
    CHECK(shownNow() == "RRBB/RRBB");

    REQUIRE(canvas.LoadBuffer(30100, "DIB"));
    canvas.RedrawWindow();
    CHECK(shownNow() == "RRRR/RRRR");
    CHECK(leakedGdiObjects([&] { canvas.FillBuffer(kGreen); }) == 0);
}

TEST_CASE_FIXTURE(CanvasFixture, "a resized canvas has a black buffer of the new size") {
    canvas.CreateBuffer(24);
    canvas.FillBuffer(kWhite);
    canvas.MoveWindow({0, 0, 16, 16});
    CHECK(canvas.GetBufferSize() == CRect(0, 0, 16, 16));
    CHECK(panel.shown(canvas).count(kBlack) == 256);
    canvas.FillBufferHatch(HS_HORIZONTAL, kRed);
    CHECK(panel.shown(canvas).count(kRed) == 32);
}

TEST_CASE("a click moves the frame to a selectable canvas") {
    ControlPanel panel;
    CCavus canvases[3];
    for (CCavus& canvas : canvases) {
        panel.add(canvas, "Static", SS_NOTIFY, {9, 8});
        canvas.CreateBuffer(24);
    }
    canvases[0].m_selectable = canvases[1].m_selectable = true;
    panel.SetFocus();
    for (const int id : {1, 2, 3})
        panel.driver().click(id);
    CHECK(panel.shown(canvases[0]).count(kBlack) == 72);
    CHECK(panel.shown(canvases[1]).count(RGB(200, 50, 50)) == 8 * 7 - 2);
    CHECK(panel.shown(canvases[1]).picture({0, 4, 9, 5}) == "#???##???");

    const CCavus another;
    CHECK(g_currentCanvas == nullptr);
    CCavus{}.MakeCurrent();
    CHECK(g_currentCanvas == nullptr);
}

TEST_CASE_FIXTURE(CanvasFixture, "a canvas without hooks shows the hand and reports left double-clicks") {
    CHECK(canvas.SendMessage(WM_SETCURSOR) == TRUE);
    CHECK(GetCursor() == TqUI::g_cursor[TqUI::Cursor::kPointingHand]);
    canvas.SendMessage(WM_RBUTTONDBLCLK);
    canvas.SendMessage(WM_LBUTTONDBLCLK);
    CHECK(panel.takeMessages() == std::vector<HostWindow::Message>{{0x8384, 0}});
}

TEST_CASE_FIXTURE(CanvasFixture, "each hook of a canvas gets its own user value") {
    static CString last;
    const auto record = [](INT_PTR userValue, CCavus&, int code, int x, int y) {
        last = CString::Format("%c %d %d %d", static_cast<char>(userValue), code, x, y);
    };
    canvas.m_sizeHook = {record, 's'};
    canvas.m_buttonDownHook = {record, 'd'};
    canvas.m_buttonUpHook = {record, 'u'};
    canvas.m_doubleClickHook = {record, 'c'};
    canvas.m_mouseMoveHook = {record, 'm'};
    canvas.m_wheelHook = {record, 'w'};
    const auto told = [&](UINT message, WPARAM wParam = 0) {
        canvas.SendMessage(message, wParam, MAKELPARAM(-3, 7));
        return last;
    };

    CHECK(told(WM_MBUTTONDOWN) == "d 1 -3 7");
    CHECK((canvas.IsButtonHeld() && canvas.HasFocus() && GetCapture() == canvas));
    CHECK(told(WM_MOUSEMOVE, MK_MBUTTON) == "m 16 -3 7");
    CHECK(told(WM_RBUTTONUP) == "u 2 -3 7");
    CHECK((!canvas.IsButtonHeld() && !GetCapture()));
    CHECK(told(WM_MOUSEWHEEL, MAKEWPARAM(0, -120)) == "w -120 -3 7");
    CHECK(told(WM_LBUTTONDBLCLK) == "c 0 -3 7");
    CHECK(panel.takeMessages().empty());

    canvas.m_paintHook = {[](INT_PTR color, CCavus& owner, CDC& dc) {
                              dc.FillSolidRect(owner.GetClientRect(), static_cast<COLORREF>(color));
                          },
                          kCyan};
    canvas.MoveWindow({0, 0, 3, 1});
    CHECK(last == "s 0 3 1");
    CHECK(panel.shown(canvas).picture() == "CCC");
}
