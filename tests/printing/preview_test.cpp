/*
 * Checks the print preview from the page render and the zoom arithmetic up to CPreviewDlg as a
 * running window. The Preview fixture supplies a fake drawing, a plot style and a job; scripts
 * drive the dialog while it is modal, and the checks read its pixels, the cursor and the call log
 * of fakeTqIO(). Counting renderToDevice in that log tells actions that draw the sheet anew from
 * those that only move it. The last test works without a dialog: it replays paint plans on small
 * canvases and compares them with a paint from scratch.
 */
#include "printing/preview_dlg.h"
#include "printing/preview_painting.h"
#include "printing/print_settings.h"
#include "support/dialog_driver.h"
#include "support/fake_tqio.h"
#include "support/leaks.h"
#include "support/pixel_canvas.h"
#include "support/test.h"

using namespace colors;
using doctest::Approx;
using TqUI::Cursor;

namespace {

enum { kPan = 32852, kZoom = 32853, kZoomFit = 32854, kExit = 32855 };
constexpr COLORREF kGrey = RGB(0xC0, 0xC0, 0xC0);

/// An area of 10 x 5 units, 4 x 2 inches large and an inch from the corner of a letter sheet's printable
/// part. The drawing fills the lower-left quarter of its screen in red.
struct Preview {
    Preview() {
        // The callback holds this, and job holds the address of drawing, so a copied fixture would
        // still draw through the members of the first one. The screen size is read at the time of
        // the call, since a render changes it and puts it back afterwards.
        drawing.onRender = [this](CDwgExport& device) {
            const double x = drawing.screenWidth / 2, y = drawing.screenHeight / 2;
            const ExportVertex corners[] = {{0, 0}, {x, 0}, {x, y}, {0, y}};
            device.setColor(kRed, 1);
            device.drawPolygon(0, 3, corners);
        };
    }

    /// The sheet at a tenth of the printer's resolution.
    PixelCanvas render() const {
        CDib page;
        renderPreviewPage(page, job, style, 0.1);
        return PixelCanvas(page.getBitmap());
    }

    int show(const Script& script) const {
        return runDialog([this] { return CPreviewDlg(job).DoModal(); }, script);
    }

    FakeDrawing drawing;
    PlotStyleSettings style;
    // The scale is in printer pixels to the drawing unit: 10 units * 240 = 2400 pixels, or 4
    // inches at 600 to the inch. The last two pairs are the whole sheet and the margin before its
    // printable part. A negative y offset moves the area down the sheet.
    PreviewJob job{&drawing, {{1, 2}, {11, 7}, 10, 5}, 240, {600, -600}, 0, {5100, 6600}, {150, 100}};
};

// Counts from the last time the log was emptied, so a test that wants the renders of one action
// clears the log first.
size_t renders() {
    return fakeTqIO().callsTo("renderToDevice").size();
}

// Sees only what lies inside the window: a sheet larger than the window gives the window's own
// size.
CRect sheetIn(const Dialog& d) {
    return PixelCanvas(d.handle()).boundsOfAllBut(kGrey);
}

CSize clientSize(const Dialog& d) {
    return PixelCanvas(d.handle()).size();
}

/// Sent rather than posted, so that the real pointer has no part in it.
void mouse(const Dialog& d, UINT message, CPoint point = {}) {
    SendMessageA(d.handle(), message, 0, MAKELPARAM(point.x, point.y));
}

// In the tests below a delta of 0 zooms out and WHEEL_DELTA zooms in.
void wheel(const Dialog& d, short delta, int steps = 1) {
    while (steps-- > 0)
        SendMessageA(d.handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, delta), 0);
}

bool cursorIs(Cursor::Index index) {
    return GetCursor() == TqUI::g_cursor[index];
}

/// Makes the writes of a paint one after another, and counts how often each pixel of the window is written.
std::vector<int> replay(const PreviewPaint& paint, HDC window, CSize client, HDC sheetDC) {
    using Source = PreviewWrite::Source;
    const CRect area({}, client);
    std::vector<int> writes(client.cx * client.cy);
    // The order counts: a write that has the window as its source reads pixels that an earlier
    // write may already have replaced.
    for (const auto& [source, to, from] : paint.writes) {
        CRect inside;
        IntersectRect(&inside, &to, &area);
        // A write beyond the window would index outside the vector. An empty one fails here too,
        // unless it is all zeros, because IntersectRect then sets inside to zeros.
        REQUIRE(inside == to);
        for (int y = to.top; y < to.bottom; ++y)
            for (int x = to.left; x < to.right; ++x)
                ++writes[y * client.cx + x];
        if (source == Source::kGrey)
            FillRect(window, &to, CBrush::Solid(kGrey));
        else
            BitBlt(window, to.left, to.top, to.Width(), to.Height(),
                   source == Source::kSheet ? sheetDC : window, from.x, from.y, SRCCOPY);
    }
    return writes;
}

} // namespace

TEST_CASE_FIXTURE(Preview, "the previewed area is turned, offset, and clipped to the printable part") {
    struct Case {
        int rotation;
        CPoint offset;
        CRect red;
    };
    // In the first case the area starts at (150 + 600) / 10 = 75 and (100 + 600) / 10 = 70 and is
    // 240 x 120 pixels large. Its lower-left quarter is 120 x 60 from (75, 130), plus one pixel
    // for the polygon's edge. Rotations 1 to 3 each turn the red a further quarter
    // counterclockwise, and -1 gives the same as 0.
    const Case cases[] = {
        {0, {600, -600}, {75, 130, 196, 191}},    {1, {600, -600}, {135, 190, 196, 311}},
        {2, {600, -600}, {195, 70, 316, 131}},    {3, {600, -600}, {75, 70, 136, 191}},
        {-1, {600, -600}, {75, 130, 196, 191}},   {0, {-600, 900}, {15, 10, 76, 41}},
        {0, {4500, -5500}, {465, 620, 495, 650}},
    };
    for (const Case& c : cases) {
        CAPTURE(&c - cases);
        job.rotation = c.rotation;
        // The last two offsets push the area over the margins of 15 and 10 pixels. With (-600,
        // 900) it starts at (-45, -80), so the red from -45 to 75 and from -20 to 40 is cut off at
        // 15 and 10.
        job.offset = c.offset;
        const PixelCanvas page = render();
        CHECK(page.size() == CSize(510, 660));
        CHECK(page.boundsOfAllBut(kWhite) == c.red);
        CHECK(page.boundsOf(kRed) == c.red);
    }
}

TEST_CASE_FIXTURE(Preview, "a preview render leaves the drawing as it was, also when it throws") {
    style.lineWeightScale = 2;
    // The view is saved twice and restored twice, with the screen size put back between the
    // restores. The view window of 240 x 120 is the area at the render's scale, 10 * 240 * 0.1 by
    // 5 * 240 * 0.1. The line weight scale of 2 arrives as the eighth argument of renderToDevice.
    const CStringArray expected{
        "saveView()",
        "getScreenSize()",
        "setColorMode(0)",
        "setExportDevice(device)",
        "worldToView(1, 2, 0)",
        "worldToView(11, 7, 0)",
        "saveView()",
        "setViewWindow(1, 2, 11, 7, 240, 120)",
        "CommonPenSets_Reset()",
        "applyChanges()",
        "getCurrentLayout()",
        "renderToDevice(0, 0, 0, 0, 1, 0, 1, 2, 1, 0)",
        "setExportDevice(null)",
        "restoreView()",
        "setScreenSize(640, 480)",
        "restoreView()",
    };
    render();
    // Takes the log and leaves it empty, so the saves and restores counted below belong to the
    // failing renders alone.
    CHECK(std::exchange(fakeTqIO().calls, {}) == expected);

    // These fail with one view saved, with two, and in the render itself, so each needs a
    // different amount of undoing.
    for (const char* operation : {"worldToView", "setViewWindow", "renderToDevice"}) {
        CAPTURE(CString(operation));
        fakeTqIO().throwFrom = operation;
        CHECK(leakedGdiObjects([&] { CHECK_THROWS(render()); }) == 0);
        CHECK(fakeTqIO().callsTo("saveView").size() == fakeTqIO().callsTo("restoreView").size());
        CHECK(drawing.device == nullptr);
        CHECK(drawing.screenWidth == 640);
    }

    fakeTqIO().throwFrom.Empty();
    drawing.onRender = [](CDwgExport&) { throw std::bad_alloc(); };
    // The script does nothing, so the dialog has to end by itself, and the exception from the
    // render must come out of DoModal with its type.
    CHECK_THROWS_AS(show([](Dialog&) {}), std::bad_alloc);
}

TEST_CASE_FIXTURE(Preview, "the plot style decides the preview's pens and line weights") {
    const auto callsOfRender = [&](const char* prefix) {
        fakeTqIO().calls.clear();
        render();
        return fakeTqIO().callsTo(prefix);
    };
    // Without usePlotStyle not even the pen reset of the test above is sent, although usePenSet is
    // on.
    style = {.usePlotStyle = false, .usePenSet = true, .lineWeightScale = 3};
    CHECK(callsOfRender("CommonPenSets").empty());

    style.usePlotStyle = true;
    const CStringArray pens = callsOfRender("CommonPenSets");
    REQUIRE(pens.size() == 3 + 256);
    // The pens get the screen's resolution, not the printer's 600, together with the scale of the
    // render.
    CHECK(pens[0] == CString::Format("CommonPenSets_SetDPI(%d)", GetDeviceCaps(CScreenDC(), LOGPIXELSX)));
    CHECK(pens[1] == "CommonPenSets_SetScale(0.1)");

    // The sixth argument follows the current layout. In layout 1 the line weight scale stays 1
    // while modelSpaceOnly has its default, and becomes the style's 3 once that is cleared.
    drawing.currentLayout = 1;
    CHECK(callsOfRender("render") == CStringArray{"renderToDevice(0, 0, 0, 0, 1, 1, 1, 1, 1, 0)"});
    style.modelSpaceOnly = false;
    CHECK(callsOfRender("render") == CStringArray{"renderToDevice(0, 0, 0, 0, 1, 1, 1, 3, 1, 0)"});
}

TEST_CASE("the preview zooms in steps that may pass its limits once") {
    PreviewView view({5100, 6600});
    view.setClientSize({1000, 800});
    view.fit();
    const double fit = view.zoom();
    // Fitting gives the sheet 0.9 of the tighter side: 800 * 0.9 = 720 high and 720 * 5100 / 6600
    // = 556 wide. Half of what is left over is the origin: (1000 - 556) / 2 = 222 and (800 - 720)
    // / 2 = 40.
    CHECK(previewPageSize({5100, 6600}, fit) == CSize(556, 720));
    CHECK(view.pageOrigin() == CPoint(222, 40));

    CHECK(view.zoomIn());
    // The point in the middle of the window keeps its place. The sheet's corner lay 278 and 360
    // pixels from it, and 1.1 times that is 305.8 and 396.
    CHECK(view.pageOrigin() == CPoint(500 - 305, 400 - 396));
    while (view.zoomIn())
        ;
    // The limit is no cap. The last step may overshoot it, so the final zoom, here 3.14 times the
    // fit, depends on where the steps began.
    CHECK(view.zoom() / fit == Approx(std::pow(1.1, 12)));

    view.fit();
    while (view.zoomOut())
        ;
    CHECK(view.zoom() / fit == Approx(std::pow(0.9, 7)));
}

TEST_CASE_FIXTURE(Preview, "the preview opens maximised, in black unless a plot style says otherwise") {
    CHECK(show([](Dialog& d) {
              CHECK(IsZoomed(d.handle()));
              CHECK(renders() == 1);
              const PixelCanvas window(d.handle());
              CHECK(sheetIn(d).Height() == Approx(0.9 * window.size().cy).epsilon(0.002));
              CHECK(sheetIn(d).CenterPoint() == CRect({}, window.size()).CenterPoint());
              CHECK(window.count(kBlack) > 0);
              // The drawing paints in red, so black pixels without any red ones show that its
              // colour was replaced.
              CHECK(window.count(kRed) == 0);
              d.press(VK_ESCAPE);
          }) == IDCANCEL);

    // The dialog is built from the job alone, so the fixture's style reaches it only through the
    // registry.
    savePlotStyleToRegistry(printPlotStyleKey(), &style);
    CHECK(show([](Dialog& d) {
              CHECK(PixelCanvas(d.handle()).count(kRed) > 0);
              d.press(VK_RETURN);
          }) == IDOK);
}

TEST_CASE_FIXTURE(Preview, "panning moves the previewed sheet without rendering it") {
    show([](Dialog& d) {
        const CRect start = sheetIn(d);
        mouse(d, WM_MBUTTONDOWN, {100, 100});
        CHECK(cursorIs(Cursor::kClosedHand));
        mouse(d, WM_MOUSEMOVE, {130, 110});
        mouse(d, WM_MOUSEMOVE, {140, 105});
        mouse(d, WM_MBUTTONUP);
        mouse(d, WM_MOUSEMOVE, {300, 300});
        CHECK(sheetIn(d) == start.Offset(40, 5));

        d.press('P');
        CHECK(cursorIs(Cursor::kOpenHand));
        mouse(d, WM_LBUTTONDOWN, {100, 100});
        // MAKELPARAM packs the coordinates into 16 bits, so the dialog has to extend the sign:
        // read as unsigned, -20 would be 65516.
        mouse(d, WM_MOUSEMOVE, {-20, 90});
        // Another window takes the mouse away.
        ReleaseCapture();
        mouse(d, WM_MOUSEMOVE, {300, 300});
        // Both pans add up, (40, 5) + (-120, -10). The move to (300, 300) came after the capture
        // was lost and must not count.
        CHECK(sheetIn(d) == start.Offset(-80, -5));
        CHECK(renders() == 1);

        d.press('F');
        CHECK(sheetIn(d) == start);

        // A sheet that covers the whole window.
        wheel(d, WHEEL_DELTA, 12);
        mouse(d, WM_MBUTTONDOWN);
        mouse(d, WM_MOUSEMOVE, {300, 800});
        const CRect ink = PixelCanvas(d.handle()).boundsOfAllBut(kWhite);
        CHECK(sheetIn(d).Size() == clientSize(d));
        // Ink that touched the top edge would be cut off, and its bounds would not move by the
        // offset checked below.
        CHECK(ink.top > 0);
        mouse(d, WM_MOUSEMOVE, {320, 790});
        CHECK(PixelCanvas(d.handle()).boundsOfAllBut(kWhite) == ink.Offset(20, -10));
        d.press(VK_ESCAPE);
    });
}

TEST_CASE_FIXTURE(Preview, "a pan brings the sheet into sight from beyond the screen's edge") {
    show([](Dialog& d) {
        ShowWindow(d.handle(), SW_RESTORE);
        SetWindowPos(d.handle(), nullptr, -300, -200, 800, 600, SWP_NOZORDER);
        d.settle();
        POINT corner{};
        ClientToScreen(d.handle(), &corner);
        // The screen in client coordinates: its corner lies at the negated position of the client
        // area's corner.
        const CRect onScreen(-corner.x, -corner.y, clientSize(d).cx, clientSize(d).cy);
        REQUIRE(!IsRectEmpty(&onScreen));
        REQUIRE(sheetIn(d).left < onScreen.left);

        mouse(d, WM_MBUTTONDOWN);
        // Several steps matter here. Each may move pixels that the step before left in the window,
        // so a strip painted wrongly at the screen's edge would be carried on into sight.
        for (int step = 1; step <= 8; ++step)
            mouse(d, WM_MOUSEMOVE, {25 * step, 20 * step});
        mouse(d, WM_MBUTTONUP);
        const PixelCanvas panned(d.handle());
        // The full repaint is the model against which the picture left by the pan is compared.
        RedrawWindow(d.handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        const PixelCanvas repainted(d.handle());
        int wrong = 0;
        for (int y = onScreen.top; y < onScreen.bottom; ++y)
            for (int x = onScreen.left; x < onScreen.right; ++x)
                wrong += panned.at(x, y) != repainted.at(x, y);
        CHECK(wrong == 0);
        CHECK(renders() == 1);
        d.press(VK_ESCAPE);
    });
}

TEST_CASE_FIXTURE(Preview,
                  "the wheel and a vertical drag zoom the preview, and the cursor shows the limits") {
    show([](Dialog& d) {
        const int width = sheetIn(d).Width();
        mouse(d, WM_LBUTTONDOWN, {100, 100});
        mouse(d, WM_MOUSEMOVE, {200, 100});
        CHECK(renders() == 1);
        // The length of a drag does not matter: 50 pixels up make one step of 1.1, and the single
        // pixel down after it makes one of 0.9.
        mouse(d, WM_MOUSEMOVE, {200, 50});
        CHECK(sheetIn(d).Width() == Approx(width * 1.1).epsilon(0.002));
        mouse(d, WM_MOUSEMOVE, {200, 51});
        CHECK(sheetIn(d).Width() == Approx(width * 1.1 * 0.9).epsilon(0.002));
        mouse(d, WM_LBUTTONUP);
        CHECK(cursorIs(Cursor::kRealtimeZoom));

        d.press('F');
        fakeTqIO().calls.clear();
        wheel(d, 0, 9);
        // The two steps refused at the limit draw nothing. From here 20 steps lead up: 0.9^7 *
        // 1.1^19 = 2.93 times the fit still allows another, which ends at 3.22. At either limit
        // the cursor shows the direction that is left.
        CHECK(renders() == 7);
        CHECK(cursorIs(Cursor::kRealtimeZoomIn));
        wheel(d, WHEEL_DELTA, 25);
        CHECK(renders() == 7 + 20);
        CHECK(cursorIs(Cursor::kRealtimeZoomOut));
        d.press(VK_ESCAPE);
    });
}

TEST_CASE_FIXTURE(Preview, "the preview's menu shows and sets the mode") {
    CHECK(show([](Dialog& d) {
              const auto choose = [&](UINT checked, UINT command) {
                  runDialog(
                      [&] {
                          // The menu is modal, so the click is made inside runDialog, whose script
                          // then works the menu.
                          d.mouse(0, {50, 50}, {WM_RBUTTONDOWN});
                      },
                      [=](Dialog& menu) {
                          CHECK(menu.menuItems() == CStringArray{"&Pan", "&Zoom", "Zoom &Fit", "", "E&xit"});
                          CHECK(menu.isMenuItemChecked(kPan) == (checked == kPan));
                          CHECK(menu.isMenuItemChecked(kZoom) == (checked == kZoom));
                          menu.chooseMenuItem(command);
                      });
              };
              choose(kZoom, kPan);
              choose(kPan, kZoom);
              choose(kZoom, kZoomFit);
              // One render on opening and one for Zoom Fit, which draws anew even though the sheet
              // was already fitted. Changing the mode draws nothing.
              CHECK(renders() == 2);
              d.press('P');
              d.press('Z');
              choose(kZoom, kExit);
          }) == IDOK);
}

TEST_CASE_FIXTURE(Preview, "the preview paints all of a window that has changed its size") {
    show([](Dialog& d) {
        const CRect maximised = sheetIn(d);
        ShowWindow(d.handle(), SW_RESTORE);
        d.press('F');
        const CRect fitted = sheetIn(d);
        CHECK(fitted.Height() == Approx(0.9 * clientSize(d).cy).epsilon(0.005));

        ShowWindow(d.handle(), SW_MAXIMIZE);
        d.settle();
        // The larger window keeps the zoom and centres the sheet again. The two renders are those
        // of the opening and of F, so neither change of size caused one.
        CHECK(sheetIn(d).Size() == fitted.Size());
        CHECK(sheetIn(d).CenterPoint() == maximised.CenterPoint());
        CHECK(renders() == 2);
        d.press(VK_ESCAPE);
    });
}

TEST_CASE("a paint of the preview writes no pixel of the window twice, so that a pan does not flicker") {
    const CSize client(60, 40);
    const CRect area({}, client);
    // Every pixel of a sheet differs, so that one moved to the wrong place shows.
    const PixelCanvas smallSheet(30, 20), largeSheet(80, 60);
    // 79 * 3 = 237 and 59 * 4 = 236 fit into a byte, so no colour repeats within a sheet. The blue
    // of 0x80 keeps them apart from kGrey and from the black of pixels not yet written.
    for (const PixelCanvas* sheet : {&smallSheet, &largeSheet})
        for (int y = 0; y < sheet->size().cy; ++y)
            for (int x = 0; x < sheet->size().cx; ++x)
                SetPixel(*sheet, x, y, RGB(3 * x, 4 * y, 0x80));
    // Two sheets lie wholly outside: one ends at -40 + 30 = -10, the other starts at the bottom
    // edge, y = 40. The step from (-20, 10) to (45, 30) finds nothing to reuse, as the window
    // showed the sheet's columns 20 to 29 and now needs 0 to 14.
    const struct {
        const PixelCanvas* sheet;
        CPoint at;
        /// For a step of a pan, where the sheet was painted before.
        std::optional<CPoint> from = std::nullopt;
    } cases[] = {
        {&smallSheet, {15, 10}},
        {&smallSheet, {-10, -5}},
        {&smallSheet, {45, 30}},
        {&smallSheet, {-40, 10}},
        {&smallSheet, {15, 40}},
        {&largeSheet, {-10, -15}},
        {nullptr, {}},
        {&smallSheet, {17, 9}, CPoint(15, 10)},
        {&smallSheet, {15, 10}, CPoint(15, 10)},
        {&smallSheet, {-12, -3}, CPoint(-10, -5)},
        {&smallSheet, {45, 30}, CPoint(-20, 10)},
        {&smallSheet, {100, 0}, CPoint(15, 10)},
        {&largeSheet, {-5, -20}, CPoint(-10, -15)},
    };
    for (const auto& [sheet, at, from] : cases) {
        CAPTURE(at);
        CAPTURE(from.value_or(CPoint(-1, -1)));
        const HDC sheetDC = sheet ? sheet->GetSafeHdc() : nullptr;
        const CRect placed = sheet ? CRect(at, sheet->size()) : CRect();
        const auto paintAt = [&](HDC window, CPoint origin, const PreviewPicture* before) {
            return paintPreview(window, area, sheetDC, CRect(origin, sheet ? sheet->size() : CSize()),
                                before);
        };
        const PixelCanvas anew(client.cx, client.cy, kBlack);
        const CRect shown = paintAt(anew, at, nullptr).shown;
        CHECK(anew.boundsOfAllBut(kGrey) == shown);
        // In the first case 30 * 20 = 600 pixels are sheet, so 1800 of the 2400 must be grey.
        CHECK(anew.count(kGrey) == client.cx * client.cy - shown.Width() * shown.Height());

        // A new picture starts on nothing; a step starts on the picture before it.
        const PixelCanvas window(client.cx, client.cy, kBlack), painted(client.cx, client.cy, kBlack);
        // The plan is replayed on window, while painted is brought to the same starting picture
        // and then left to paintPreview itself. Both must end like anew.
        const std::optional<PreviewPicture> before =
            from ? std::optional(paintAt(window, *from, nullptr)) : std::nullopt;
        const PreviewPicture* step = before ? &*before : nullptr;
        if (from)
            paintAt(painted, *from, nullptr);

        const PreviewPaint plan = planPreview(area, placed, step, nullptr);
        CHECK(plan.shown == shown);
        const std::vector<int> writes = replay(plan, window, client, sheetDC);
        CHECK(std::ranges::count_if(writes, [](int count) { return count > 1; }) == 0);
        // A step may leave out pixels that are already right, so only a new picture has to write
        // each one exactly once.
        if (!from)
            CHECK(std::ranges::count(writes, 1) == client.cx * client.cy);
        CHECK(window.pixels() == anew.pixels());

        paintAt(painted, at, step);
        CHECK(painted.pixels() == anew.pixels());
    }
}
