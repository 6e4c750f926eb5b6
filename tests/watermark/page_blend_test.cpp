/*
 * Compares blending a rendered page into a host context in bands with blending it pixel by pixel,
 * which serves as the reference. The comparisons start from equal hosts, run one way on each and
 * look at the resulting bytes or pixels. The ink comes from a callback that draws the same pixels
 * whenever it is called, and the host bitmap holds a pattern with the key colour here and there.
 * Bitmap contexts that rule out bands must say so and still match the reference through run().
 */
#include "fixtures.h"

#include "support/pixel_canvas.h"
#include "watermark/page_blend.h"
#include "watermark/watermark_list_dlg.h"

#include <random>

namespace {

constexpr COLORREF kInk = RGB(255, 160, 160);
constexpr COLORREF kKey = RGB(0x40, 0x40, 0x40);

/// Wide enough to take several bands, the last of them a single row.
constexpr CSize kPageSize{16000, 196};

/// Scatters pixels of all colours, some on every edge of the page, but none over a stretch of rows. Every
/// other row has ink that is white but for one bit, which is still ink.
bool scatterInk(HDC page) {
    // The generator starts from its default seed in every call, so both ways of blending get the
    // same ink, however often they ask for it.
    std::minstd_rand random;
    for (int y = 1; y <= kPageSize.cy; y += y == 60 ? 80 : 1)
        for (const int x : {0L, 3L * y, static_cast<LONG>(random() % kPageSize.cx), kPageSize.cx - 1})
            SetPixel(page, x, y, y % 2 ? random() % 0x1000000 : 0xFFFFFF ^ 1u << random() % 24);
    return true;
}

CPageBlend scatteredBlend(HDC dc) {
    return {kPageSize, scatterInk, dc, kKey, 40};
}

/// A host's bitmap, somewhat larger than the page, in which every byte is one of a few values.
class HostBitmap {
public:
    explicit HostBitmap(WORD bitCount, std::array<DWORD, 3> masks = {}) {
        // With BI_BITFIELDS, GDI reads three channel masks right behind the header, so the two are
        // laid out as one block.
        struct {
            BITMAPINFOHEADER header;
            std::array<DWORD, 3> masks;
        } info{{}, masks};
        info.header.biSize = sizeof info.header;
        info.header.biWidth = kPageSize.cx + 15;
        info.header.biHeight = kPageSize.cy + 10;
        info.header.biPlanes = 1;
        info.header.biBitCount = bitCount;
        info.header.biCompression = masks[0] ? BI_BITFIELDS : BI_RGB;
        void* bits = nullptr;
        m_bitmap.Reset(
            CreateDIBSection(dc, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0));
        REQUIRE(bits);
        m_bytes = {static_cast<char*>(bits),
                   size_t{bitCount} / 8 * info.header.biWidth * info.header.biHeight};
        // Doubling a pattern whose length is no multiple of a pixel's.
        const std::string_view pattern = "\x40\x40\x40\x40\x40\x40\x01\x7F\x80\xC3\xFF";
        // Each pass copies what is already filled behind itself: 11 bytes, then 22, then 44. As 11
        // shares no factor with 2, 3 or 4, every byte of the pattern comes to stand in every
        // channel, and the run of six 0x40 yields whole pixels of the key colour.
        for (size_t filled = pattern.copy(m_bytes.data(), pattern.size()); filled < m_bytes.size();
             filled *= 2)
            std::copy_n(m_bytes.data(), std::min(filled, m_bytes.size() - filled), &m_bytes[filled]);
        m_selection.emplace(dc, m_bitmap);
    }

    std::string bytes() const {
        // GDI may still hold drawing calls in its batch, and the bits are complete only after a
        // flush.
        GdiFlush();
        return {m_bytes.begin(), m_bytes.end()};
    }

    // Members are destroyed in reverse order, so the selection ends before the bitmap and the
    // context it refers to.
    CMemoryDC dc;

private:
    CBitmap m_bitmap;
    std::optional<CSelection> m_selection;
    std::span<char> m_bytes;
};

void setMapping(HDC dc, CSize window, CSize viewport, CPoint viewportOrigin) {
    // The extents can be set freely only in this mode, so it comes first. A window of (5, -5) with
    // a viewport of (5, 5) keeps the scale at 1 and turns y upwards: with origin (3, 196), logical
    // y 10 is device y 186.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, window.cx, window.cy, nullptr);
    SetViewportExtEx(dc, viewport.cx, viewport.cy, nullptr);
    SetViewportOrgEx(dc, viewportOrigin.x, viewportOrigin.y, nullptr);
}

void paintAll(HDC dc, COLORREF color) {
    SetDCBrushColor(dc, color);
    const RECT all{0, 0, kPageSize.cx + 15, kPageSize.cy + 10};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void paintKey(HDC dc) {
    paintAll(dc, kKey);
}

CPoint devicePointOf(HDC dc, CPoint logical) {
    LPtoDP(dc, &logical, 1);
    return logical;
}

} // namespace

TEST_CASE("ink is mixed with the host's colour in 32nds, except over the key colour") {
    const auto inkTwoOfTheBottomRow = [](HDC page) {
        SetPixel(page, 0, 1, kInk);
        SetPixel(page, 1, 1, kInk);
        return true;
    };
    const COLORREF grey = RGB(100, 100, 100);
    // At 25 the host has 7 parts of 32 and the ink 25: (25 * 255 + 7 * 100) / 32 = 221 and (25 *
    // 160 + 7 * 100) / 32 = 146, both rounded down. Values above 100 count as 100.
    const std::pair<unsigned, COLORREF> cases[] = {
        {0, kInk}, {25, RGB(221, 146, 146)}, {50, RGB(182, 131, 131)}, {100, grey}, {UINT_MAX, grey}};
    for (const auto& [transparency, expected] : cases) {
        const PixelCanvas host(3, 2, grey);
        SetPixel(host, 1, 0, kKey);
        CHECK(CPageBlend({3, 2}, inkTwoOfTheBottomRow, host, kKey, transparency).run());
        // The page's bottom row lands on logical y = 0.
        CHECK(host.at(0, 0) == expected);
        CHECK(host.at(1, 0) == kInk);
        // Four of the six pixels have no ink; at full transparency the inked one off the key
        // colour stays grey too.
        CHECK(host.count(grey) == (expected == grey ? 5 : 4));
    }
}

TEST_CASE("blending in bands gives the bytes of blending pixel by pixel on every kind of context") {
    const struct {
        const char* name;
        bool inBands;
        void (*prepare)(HDC);
        WORD bitCount = 32;
        std::array<DWORD, 3> masks = {};
    } cases[] = {
        {"32 bits", true, [](HDC) {}},
        {"24 bits", true, [](HDC) {}, 24},
        {"the usual masks", true, [](HDC) {}, 32, {0xFF0000, 0xFF00, 0xFF}},
        {"over the top left", true, [](HDC dc) { SetWindowOrgEx(dc, 7, 60, nullptr); }},
        {"over the bottom right", true, [](HDC dc) { SetViewportOrgEx(dc, 100, 33, nullptr); }, 24},
        {"y upwards", true,
         [](HDC dc) {
             setMapping(dc, {5, -5}, {5, 5}, {3, kPageSize.cy});
         }},
        {"mirrored", true,
         [](HDC dc) {
             setMapping(dc, {1, 1}, {-1, 1}, {2000, 0});
         }},
        {"clipped", true,
         [](HDC dc) {
             setMapping(dc, {1, -1}, {1, 1}, {3, kPageSize.cy});
             // Clip rectangles are given in logical units, so the mapping has to be set before
             // them. Together they leave a frame with a hole.
             IntersectClipRect(dc, 20, 10, 2500, 140);
             ExcludeClipRect(dc, 500, 30, 1500, 120);
         }},
        {"all of the key colour", true, paintKey, 24},
        {"all of the key colour in 32 bits", true, paintKey},
        {"16 bits", false, [](HDC) {}, 16},
        {"10 bits a channel", false, [](HDC) {}, 32, {0x3FF00000, 0xFFC00, 0x3FF}},
        {"halved", false,
         [](HDC dc) {
             setMapping(dc, {2, 2}, {1, 1}, {});
         }},
        {"another mix mode", false, [](HDC dc) { SetROP2(dc, R2_XORPEN); }},
        {"right to left", false, [](HDC dc) { SetLayout(dc, LAYOUT_RTL); }},
        {"sheared", false,
         [](HDC dc) {
             // This moves x by a tenth of y, and a world transform is accepted only in the
             // advanced graphics mode.
             const XFORM shear{1, 0, 0.1f, 1, 0, 0};
             SetGraphicsMode(dc, GM_ADVANCED);
             SetWorldTransform(dc, &shear);
         }},
    };
    for (const auto& [name, inBands, prepare, bitCount, masks] : cases) {
        CAPTURE(CString(name));
        const HostBitmap byPixel(bitCount, masks), fastest(bitCount, masks);
        const std::string before = byPixel.bytes();
        prepare(byPixel.dc);
        prepare(fastest.dc);
        scatteredBlend(byPixel.dc).runByPixel();
        scatteredBlend(fastest.dc).run();
        // The inner parentheses hand doctest a plain bool, so a failure does not print strings of
        // up to 13 million bytes.
        CHECK((byPixel.bytes() != before));
        CHECK((fastest.bytes() == byPixel.bytes()));
        CHECK(devicePointOf(fastest.dc, {9, 9}) == devicePointOf(byPixel.dc, {9, 9}));
        CHECK(scatteredBlend(fastest.dc).allowsBands() == inBands);
    }
}

TEST_CASE("a window is blended in bands, and a metafile, whose pixels cannot be read, is not") {
    const HWND window = CreateWindowExA(WS_EX_TOPMOST, "STATIC", "", WS_POPUP | WS_VISIBLE, 40, 30, 200, 100,
                                        nullptr, nullptr, nullptr, nullptr);
    const fx::ScopeExit destroy([&] { DestroyWindow(window); });
    // Declared after the guard, the context is released before its window is destroyed.
    const CClientDC dc(window);
    const auto shownAfter = [&](auto blend) {
        dc.FillSolidRect({0, 0, 200, 100}, colors::kBlue);
        blend(scatteredBlend(dc));
        const PixelCanvas shown(window);
        std::vector<COLORREF> pixels;
        for (int i = 0; i < 200 * 100; ++i)
            pixels.push_back(shown.at(i % 200, i / 200));
        // More than 50 pixels must have changed, or two untouched windows would pass as equal.
        CHECK(shown.count(colors::kBlue) < 200 * 100 - 50);
        return pixels;
    };
    CHECK((shownAfter([](const CPageBlend& blend) { CHECK((blend.allowsBands() && blend.run())); }) ==
           shownAfter([](const CPageBlend& blend) { blend.runByPixel(); })));

    const HDC metafile = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    CHECK_FALSE(scatteredBlend(metafile).allowsBands());
    DeleteEnhMetaFile(CloseEnhMetaFile(metafile));
}

TEST_CASE("watermarks that are drawn band by band have the pixels of those drawn on one page") {
    const auto tile = WaterMarkPosition::Tile;
    CWatermarkListDlg handle;
    handle.watermarks() = listOf({
        {.Text = "Bg", .CharHeight = 300, .Color = colors::kBlue, .Mode = tile, .Angle = 20, .Fill = false},
        {.Text = "8", .CharHeight = 41, .Margin = 7, .Mode = tile, .Angle = 75},
        {.Text = "O", .CharHeight = 1000, .Color = colors::kGreen},
    });
    const auto render = [&](HDC page) { return handle.renderAll(page, kPageSize.cx, kPageSize.cy); };
    // Most runs of ink over the pattern meet some of the key colour; over grey none does.
    for (const bool grey : {false, true}) {
        CAPTURE(grey);
        // The third bitmap gets no ink and serves to show that the blend changed something.
        const HostBitmap byPixel(24), inBands(24), before(24);
        if (grey)
            for (const HDC dc : {byPixel.dc.GetSafeHdc(), inBands.dc.GetSafeHdc(), before.dc.GetSafeHdc()})
                paintAll(dc, RGB(0x70, 0x90, 0xB0));
        CHECK(CPageBlend(kPageSize, render, byPixel.dc, kKey, 40).runByPixel());
        CHECK(handle.drawToDC(inBands.dc, kKey, kPageSize.cx, kPageSize.cy, 40));
        CHECK((inBands.bytes() == byPixel.bytes()));
        CHECK((inBands.bytes() != before.bytes()));
    }
}
