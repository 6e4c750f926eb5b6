#include "controls/cavus.h"
#include "controls/color_images.h"
#include "controls/control_panel.h"
#include "controls/static_ex.h"
#include "controls/static_np.h"
#include "resources/controls_ids.h"
#include "support/leaks.h"
#include "support/test.h"

#include <array>

using namespace colors;

TEST_CASE("a colour patch keeps what its owner painted until it is filled") {
    ControlPanel panel;
    CStaticNP patch;
    panel.add(patch, "Static", 0, {3, 2}, "Text");
    patch.m_color = kRed;
    CClientDC(patch).FillSolidRect(patch.GetClientRect(), kBlue);
    patch.RedrawWindow();
    CHECK(panel.shown(patch).picture() == "BBB/BBB");

    patch.m_filled = true;
    patch.RedrawWindow();
    CHECK(panel.shown(patch).picture() == "RRR/RRR");
}

TEST_CASE("a label centres its bitmap on its background, and a transparent one erases nothing") {
    ControlPanel panel;
    CStaticEx label;
    panel.add(label, "Static", 0, {5, 3});
    CHECK(label.SetBkColor(kYellow) == GetSysColor(COLOR_WINDOW));
    CHECK(panel.shown(label).picture() == "YYYYY/YYYYY/YYYYY");

    label.LoadBitmap(IDB_BLACK_AND_RED);
    label.m_showBitmap = true;
    label.RedrawWindow();
    CHECK(panel.shown(label).picture() == "YYYYY/Y#RYY/YYYYY");

    label.m_transparentBitmap = true;
    label.SetTransparent(true);
    CClientDC(label).FillSolidRect(label.GetClientRect(), kBlue);
    label.RedrawWindow();
    CHECK(panel.shown(label).picture() == "BBBBB/BBRBB/BBBBB");
}

TEST_CASE("a label's text follows its colour, format and font") {
    ControlPanel panel;
    CStaticEx label;
    panel.add(label, "Static", 0, {200, 80}, "HHHH");
    label.SetBkColor(kYellow);
    label.SetTextColor(kBlue);
    const auto ink = [&] {
        label.RedrawWindow();
        return panel.shown(label).boundsOfAllBut(kYellow);
    };
    const CRect plain = ink();
    CHECK(plain.left < 4);
    CHECK(std::abs(plain.CenterPoint().y - 40) <= 2);

    label.m_underline = true;
    CHECK(ink().bottom > plain.bottom);

    CHECK(label.SetFontHeight(45) == 15);
    CHECK(label.SetTextFormat(DT_RIGHT) == DT_VCENTER);
    CHECK(ink().right > 195);
    CHECK(ink().Width() > 2 * plain.Width());

    const int regular = panel.shown(label).count(kBlue);
    label.SetBold(true);
    ink();
    CHECK(panel.shown(label).count(kBlue) > regular);
    CHECK(leakedGdiObjects(ink) == 0);
}

TEST_CASE("a static keeps its own look when it is disabled, enabled or given a text") {
    ControlPanel panel;
    CStaticNP patch;
    CStaticEx label;
    CCavus canvas;
    const auto all = std::to_array<CWnd*>({&patch, &label, &canvas});
    patch.m_color = kRed;
    patch.m_filled = true;
    label.SetBkColor(kRed);
    for (CWnd* control : all)
        panel.add(*control, "Static", 0, {3, 1});
    canvas.CreateBuffer(24);
    canvas.FillBuffer(kRed);

    for (CWnd* control : all) {
        for (const bool enable : {false, true}) {
            control->EnableWindow(enable);
            CHECK(panel.shown(*control).picture() == "RRR");
        }
        control->SetWindowText(" ");
        CHECK(control->GetWindowText() == " ");
        CHECK(panel.shown(*control).picture() == "RRR");
    }
}

TEST_CASE("a label shows its cursor over its client area only") {
    ControlPanel panel;
    CStaticEx label;
    panel.add(label, "Static", 0, {20, 20});
    const HCURSOR cross = LoadCursorA(nullptr, IDC_CROSS);
    label.SetCursor(cross);
    CHECK(label.SendMessage(WM_SETCURSOR, 0, HTBORDER) == FALSE);
    CHECK(GetCursor() != cross);
    CHECK(label.SendMessage(WM_SETCURSOR, 0, HTCLIENT) == TRUE);
    CHECK(GetCursor() == cross);
}

TEST_CASE("the colour image list has each swatch at the image of its index, also at 144 DPI") {
    // A third of the frame's pixel goes into the pixel beside the swatch at 144 DPI, which is not pure blue.
    const struct {
        int dpi;
        int side;
        CRect blue;
    } cases[] = {{96, 16, {2, 2, 13, 13}}, {144, 24, {3, 3, 19, 19}}};
    for (const auto& [dpi, side, blue] : cases) {
        CAPTURE(dpi);
        const CImageList images = createColorImageList(DpiScale(dpi));
        CHECK(ImageList_GetImageCount(images) == 258);
        const PixelCanvas canvas(side, side);
        ImageList_Draw(images, swatchImage(5), canvas, 0, 0, ILD_NORMAL);
        CHECK(canvas.boundsOf(kBlue) == blue);
        CHECK(canvas.at(side / 2, 0) == kWhite);
    }
}
