#include "imaging/dib.h"
#include "imaging/test_images.h"
#include "support/leaks.h"
#include "support/test.h"

TEST_CASE("the screen is captured by rectangle and by window") {
    const HWND window = CreateWindowExA(WS_EX_TOPMOST, "Static", "", WS_POPUP | WS_BORDER | WS_VISIBLE, 40,
                                        30, 6, 4, nullptr, nullptr, nullptr, nullptr);
    const fx::ScopeExit destroy([&] { DestroyWindow(window); });
    UpdateWindow(window);
    CDib image;
    REQUIRE(image.attach(dibOf("RGBY/CM#.")));
    image.draw(CClientDC(window), 0, 0, SRCCOPY);
    // An idle thread's windows reach the screen.
    for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);)
        DispatchMessageA(&message);

    CHECK(image.captureScreenRect({42, 31, 44, 33}));
    CHECK(pictureOf(image.getHandle()) == "GB/M#");
    CHECK(image.captureWindow(window, kCaptureClientArea));
    CHECK(pictureOf(image.getHandle()) == "RGBY/CM#.");
    CHECK(image.captureWindowRect(window, {2, 0, 4, 1}));
    CHECK(pictureOf(image.getHandle()) == "BY");
    const PixelCanvas whole(captureWindow(window, kCaptureWholeWindow));
    CHECK(whole.size() == CSize(6, 4));
    CHECK(whole.picture({1, 1, 5, 3}) == "RGBY/CM#.");

    CHECK(CBitmap::SizeOf(captureScreenRect({-10, -10, 3, 2})) == CSize(3, 2));
    CHECK(!captureScreenRect({-10, -10, -5, -5}));
    CHECK(!captureScreenRect({5, 5, 5, 9}));
    CHECK(!captureWindow(window, CaptureMode{3}));
    CHECK(!captureWindowRectAsDib(nullptr, {0, 0, 2, 2}));
    CHECK(leakedGdiObjects([&] { captureWindowAsDib(window, kCaptureWholeWindow); }) == 0);
}
