#include "controls/bmp_button.h"
#include "controls/color_box.h"
#include "controls/control_panel.h"
#include "controls/speed_button.h"
#include "resources/controls_ids.h"
#include "support/leaks.h"
#include "support/test.h"

#include <colordlg.h>

using namespace colors;

namespace {

constexpr CSize kButtonSize(100, 41);

COLORREF face() {
    return GetSysColor(COLOR_BTNFACE);
}

template <class Button>
struct ButtonFixture {
    ButtonFixture() { panel.add(button, "Button", BS_DEFPUSHBUTTON, kButtonSize); }

    PixelCanvas shown() const { return panel.shown(button); }
    /// Without waiting, in which the system would notice that the pointer is elsewhere.
    PixelCanvas shownAfter(UINT message, CPoint point = {5, 5}) {
        button.SendMessage(message, 0, MAKELPARAM(point.x, point.y));
        UpdateWindow(button);
        return PixelCanvas(button.GetSafeHwnd());
    }

    ControlPanel panel;
    Button button;
};

} // namespace

TEST_CASE_FIXTURE(ButtonFixture<CColorBox>, "a colour button shows its swatch, and its caption inverted") {
    button.SetColor(kYellow);
    CHECK(shown().boundsOf(kYellow) == CRect(4, 4, 96, 37));
    CHECK(shown().at(2, 2) == face());
    button.SetDarkFrame(true);
    CHECK(shown().at(2, 2) == GetSysColor(COLOR_3DDKSHADOW));
    CHECK(shown().at(97, 38) == GetSysColor(COLOR_3DDKSHADOW));

    CHECK(shown().at(10, 0) == shown().at(11, 0));
    button.SetFocus();
    CHECK(shown().at(10, 0) != shown().at(11, 0));

    button.SetWindowText("HHH");
    button.Invalidate();
    const CRect caption = shown().boundsOf(kBlue);
    CHECK(std::abs(caption.CenterPoint().x - 50) <= 2);
    button.SendMessage(BM_SETSTATE, TRUE);
    CHECK(shown().boundsOf(kBlue) == caption.Offset(1, 1));
    CHECK(leakedGdiObjects([&] { button.RedrawWindow(); }) == 0);
}

TEST_CASE_FIXTURE(ButtonFixture<CColorBox>, "a disabled colour button is chequered") {
    button.SetColor(kYellow);
    button.SetWindowText("HHH");
    button.EnableWindow(false);
    CHECK(shown().picture({4, 4, 8, 6}) == "?Y?Y/Y?Y?");
    CHECK(shown().at(4, 4) == face());
    CHECK(shown().count(kBlue) == 0);
    CHECK(shown().count(GetSysColor(COLOR_GRAYTEXT)) > 0);
}

TEST_CASE_FIXTURE(ButtonFixture<CColorBox>, "ChooseColor is true only for a confirmed new colour") {
    button.SetColor(kYellow);
    const auto choose = [&](const char* red, int answer) {
        return runDialog([&] { return button.ChooseColor(); },
                         [&](Dialog& d) {
                             d.paste(COLOR_RED, red);
                             d.click(answer);
                         });
    };
    CHECK_FALSE(choose("0", IDCANCEL));
    CHECK_FALSE(choose("255", IDOK));
    CHECK(choose("0", IDOK));
    CHECK(shown().at(50, 20) == kGreen);
}

TEST_CASE("an image and a text are centred as a pair") {
    using enum ImagePosition;
    const struct {
        ImagePosition position;
        CSize textSize;
        CPoint image, text;
    } cases[] = {
        {left, {40, 10}, {30, 32}, {50, 35}},  {right, {40, 10}, {74, 32}, {30, 35}},
        {above, {40, 10}, {52, 25}, {40, 45}}, {below, {40, 10}, {52, 39}, {40, 25}},
        {left, {0, 0}, {52, 32}, {68, 40}},    {ImagePosition{5}, {40, 10}, {10, 10}, {10, 10}},
    };
    for (const auto& c : cases) {
        const auto layout = layOutImageAndText({10, 10, 110, 70}, {16, 16}, c.textSize, c.position, 4);
        CHECK(layout.image == c.image);
        CHECK(layout.text == c.text);
    }
}

TEST_CASE_FIXTURE(ButtonFixture<CBmpButton>, "a bitmap button shows its image, the focus and a press") {
    button.LoadBitmap(IDB_BLACK_AND_RED);
    CHECK(shown().picture({49, 20, 51, 21}) == "#R");
    button.SetTransparent(true);
    CHECK(shown().at(49, 20) == face());

    button.SetFocus();
    button.SendMessage(BM_SETSTATE, TRUE);
    CHECK(shown().at(0, 0) == GetSysColor(COLOR_WINDOWFRAME));
    CHECK(shown().at(1, 1) == GetSysColor(COLOR_BTNSHADOW));
    CHECK(shown().at(51, 21) == kRed);
    CHECK(shown().at(10, 4) != shown().at(11, 4));

    button.SetWindowText("HHHH");
    button.SetImagePosition(ImagePosition::right);
    CHECK(shown().boundsOf(kRed).left > 60);
    CHECK(leakedGdiObjects([&] { button.RedrawWindow(); }) == 0);
}

TEST_CASE_FIXTURE(ButtonFixture<CSpeedButton>, "a flat speed button has an edge only under the mouse") {
    button.SetFaceColor(kYellow);
    CHECK(shown().boundsOfAllBut(kYellow) == CRect());
    button.SetFaceColor(kYellow);
    CHECK_FALSE(GetUpdateRect(button, nullptr, FALSE));

    CHECK(shownAfter(WM_MOUSEMOVE).at(0, 0) == GetSysColor(COLOR_BTNHIGHLIGHT));
    CHECK(shownAfter(WM_MOUSEMOVE).boundsOf(kYellow) == CRect(1, 1, 99, 40));
    CHECK(shownAfter(WM_MOUSELEAVE).at(0, 0) == kYellow);
    button.SetFlat(false);
    CHECK(shown().at(0, 0) == GetSysColor(COLOR_BTNHIGHLIGHT));
}

TEST_CASE_FIXTURE(ButtonFixture<CSpeedButton>,
                  "a speed button shows text and the disabled image on request") {
    button.SetWindowText("HHH");
    button.SetTextColor(kBlue);
    button.LoadBitmap(IDB_BLACK_AND_RED);
    CHECK(shown().boundsOfAllBut(face()) == CRect(50, 20, 51, 21));
    button.SetShowText(true);
    CHECK(shown().count(kBlue) > 0);

    button.EnableWindow(false);
    CHECK(shown().count(kBlue) == 0);
    CHECK(shown().count(kRed) == 1);
    button.LoadDisabledBitmap(IDB_GREEN);
    CHECK(shown().count(kRed) == 0);
    CHECK(shown().count(kGreen) == 2);
}

TEST_CASE_FIXTURE(ButtonFixture<CSpeedButton>, "a toggle button is checked by a click that ends on it") {
    const auto click = [&](CPoint release) {
        shownAfter(WM_MOUSEMOVE);
        CHECK(shownAfter(WM_LBUTTONDOWN).at(0, 0) == GetSysColor(COLOR_BTNSHADOW));
        shownAfter(WM_LBUTTONUP, release);
        return button.IsChecked();
    };
    const CPoint inside(5, 5), outside(-5, 5);
    CHECK_FALSE(click(inside));
    button.SetToggleStyle(CSpeedButton::Style::toggle);
    CHECK_FALSE(click(outside));
    CHECK(click(inside));
    CHECK(click(outside));

    const PixelCanvas resting = shownAfter(WM_MOUSELEAVE);
    CHECK(resting.at(0, 0) == GetSysColor(COLOR_BTNSHADOW));
    CHECK(resting.at(3, 5) == GetSysColor(COLOR_BTNHIGHLIGHT));
    CHECK(resting.at(4, 5) == face());
    CHECK(leakedGdiObjects([&] { button.RedrawWindow(); }) == 0);
}
