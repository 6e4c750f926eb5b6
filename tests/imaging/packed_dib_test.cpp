/*
 * Builds packed bitmaps, header, colour table and pixels in one global memory block, and checks
 * how they are measured, validated, converted and turned. Sound layouts are compared with their
 * expected pictures, while shortened or contradictory ones must give a null handle. Handles are
 * locked through LockedDib where a test needs the header or raw pixels. The closing cases compare
 * a quarter turn with its source, first as small pictures and then pixel by pixel.
 */
#include "imaging/test_images.h"
#include "support/leaks.h"
#include "support/test.h"

TEST_CASE("a new image is black, at a rounded bit count") {
    const struct {
        WORD asked, bitCount, colors;
        DWORD rowSize;
    } cases[] = {{0, 1, 2, 4}, {2, 4, 16, 8}, {5, 8, 256, 12}, {16, 24, 0, 28}, {32, 4, 16, 8}};
    // Rows of 9 pixels are rounded up to 4 bytes: at 4 bits, 36 bits need 5 bytes and take 8; at
    // 24 bits, 27 bytes take 28. A request for 16 gives 24, and one for 32 gives 4.
    for (const auto& c : cases) {
        CAPTURE(c.asked);
        const PackedDib dib = dibCreate(9, 2, c.asked);
        CHECK(CSize(dibWidth(dib), dibHeight(dib)) == CSize(9, 2));
        CHECK(dibBitCount(dib) == c.bitCount);
        CHECK(dibNumColors(dib) == c.colors);
        CHECK(dibPaletteSize(dib) == c.colors * 4);
        CHECK(dibBytesPerLine(dib) == c.rowSize);
        CHECK(pictureOf(dib) == "#########/#########");
        // The size field stays 0 until dibTotalSize fills it in, so these three checks must keep
        // their order.
        CHECK(LockedDib(dib)->header().biSizeImage == 0);
        CHECK(dibTotalSize(dib) == 40 + c.colors * 4 + 2 * c.rowSize);
        CHECK(LockedDib(dib)->header().biSizeImage == 2 * c.rowSize);
        // The lock count is part of these flags, so 0 shows that each lock taken above was
        // released.
        CHECK(GlobalFlags(dib) == 0);
    }
}

TEST_CASE("no image is made of a size that is not positive or that overflows") {
    // The large sizes would wrap to small ones in 32 bits. A width of 0x55555556 at 24 bits is
    // 2^35 + 16 bits, which would leave a 4-byte row, and 65536 rows of 196608 bytes would wrap to
    // 0.
    for (const CSize size :
         {CSize(0, 1), {1, 0}, {-1, 1}, {1, -1}, {65536, 65536}, {0x55555556, 1}, {INT_MAX, INT_MAX}}) {
        CAPTURE(size);
        CHECK(!dibCreate(size.cx, size.cy, 24));
    }
}

TEST_CASE("a null handle gives null or 0") {
    const HGLOBAL none = nullptr;
    CHECK(dibWidth(none) == 0);
    CHECK(dibTotalSize(none) == 0);
    CHECK(!dibCreatePalette(none));
    CHECK(!dibToDibSection(none));
    CHECK(!dibCopy(none));
    CHECK(!rotateDib90(none));
    CHECK(!dibFromDibSection(nullptr));
    // A valid GDI handle of another kind, a font, must be turned down like a null one.
    CHECK(!dibFromDibSection(static_cast<HBITMAP>(GetStockObject(SYSTEM_FONT))));
}

TEST_CASE("a block that is shorter than its header says has no size") {
    // The block has room for the header alone, yet the header describes 100 rows of 300 bytes.
    // Both calls must compare the claim with the block's real size.
    const PackedDib block = PackedDib::Allocate(sizeof(DibHeader));
    *CGlobalLock<DibHeader>(block) = DibHeader::of({100, 100}, 24);
    CHECK(dibWidth(block) == 0);
    CHECK(dibTotalSize(block) == 0);
}

TEST_CASE("every layout of the format shows its picture, and turns") {
    DibHeader masked = DibHeader::of({2, 1}, 16);
    masked.biCompression = BI_BITFIELDS;
    DibHeader shortTable = DibHeader::of({3, 1}, 8);
    shortTable.biClrUsed = 2;
    // The turned picture is a counter-clockwise quarter turn: the right column becomes the top
    // row, so RRB/BBB gives BB/RB/RB. In the short table case index 200 has no entry and shows
    // black. The core header uses 3-byte table entries, and its pixel byte 0x40 holds the bits 0
    // and 1, red then blue.
    const struct {
        const char* name;
        Bytes bytes;
        const char* picture;
        const char* turned;
    } cases[] = {
        {"core header", packed(BITMAPCOREHEADER{12, 2, 1, 1, 1}, {0, 0, 255, 255, 0, 0, 0x40, 0, 0, 0}), "RB",
         "B/R"},
        {"top row first", packed(DibHeader::of({1, -2}, 24), {0, 0, 255, 0, 0, 255, 0, 0}), "R/G", "RG"},
        {"5-6-5 masks", packed(masked, {0, 0xF8, 0, 0, 0xE0, 7, 0, 0, 0x1F, 0, 0, 0, 0, 0xF8, 0xE0, 7}), "RG",
         "G/R"},
        {"short table", packed(shortTable, {0, 0, 255, 0, 255, 0, 0, 0, 0, 1, 200, 0}), "RB#", "#/B/R"},
        {"run-length coded", runLengthCodedDib(), "RRB/BBB", "BB/RB/RB"},
    };
    for (const auto& c : cases) {
        INFO(std::string(c.name));
        const PackedDib dib = dibFromBytes(c.bytes);
        CHECK(dibTotalSize(dib) == c.bytes.size());
        CHECK(pictureOf(dib) == c.picture);
        // The way through a DIB section and back must keep the picture, whatever layout it started
        // from.
        CHECK(pictureOf(dibFromDibSection(dibToDibSection(dib))) == c.picture);
        CHECK(pictureOf(rotateDib90(dib)) == c.turned);
        // No shorter prefix may be accepted, from zero bytes up to one byte less than the whole.
        for (size_t length = 0; length < c.bytes.size(); ++length)
            CHECK(!dibFromBytes(std::span(c.bytes).first(length)));
    }
}

TEST_CASE("a header that lies is refused") {
    const std::function<void(DibHeader&)> lies[] = {
        [](DibHeader& h) { h.biSize = 124; },
        [](DibHeader& h) { h.biSize = 0; },
        [](DibHeader& h) { h.biWidth = -2; },
        [](DibHeader& h) { h.biWidth = 0x40000000, h.biBitCount = 32; },
        [](DibHeader& h) { h.biHeight = 0; },
        [](DibHeader& h) { h.biHeight = INT_MIN; },
        [](DibHeader& h) { h.biHeight = 1000, h.biSizeImage = 16; },
        [](DibHeader& h) { h.biPlanes = 0; },
        [](DibHeader& h) { h.biBitCount = 0; },
        [](DibHeader& h) { h.biBitCount = 7; },
        [](DibHeader& h) { h.biCompression = BI_PNG; },
        [](DibHeader& h) { h.biCompression = BI_RLE8, h.biSizeImage = 2; },
        [](DibHeader& h) { h.biCompression = BI_BITFIELDS, h.biBitCount = 16; },
        [](DibHeader& h) { h.biSizeImage = UINT_MAX; },
        [](DibHeader& h) { h.biClrUsed = 257; },
        [](DibHeader& h) {
            // 1,600,000,000 pixels from 2 bytes of runs: the product still fits in 31 bits, so an
            // overflow check alone would let it through.
            h = DibHeader::of({40000, 40000}, 8);
            h.biCompression = BI_RLE8;
            h.biSizeImage = 2;
        },
    };
    const DibHeader honest = DibHeader::of({2, 2}, 24);
    // The honest image needs 16 bytes of pixels. The generous 2000 make sure that the block is not
    // simply too short for the small lies, such as zero planes or 7 bits per pixel.
    REQUIRE(dibFromBytes(packed(honest, Bytes(2000))));
    for (const auto& lie : lies) {
        CAPTURE(&lie - lies);
        DibHeader header = honest;
        lie(header);
        CHECK(!dibFromBytes(packed(header, Bytes(2000))));
    }
}

TEST_CASE("the palette is the colour table") {
    CHECK(colorsOf(dibCreatePalette(dibFromBytes(runLengthCodedDib()))) ==
          Colors{colors::kRed, colors::kBlue});
    // A 24-bit image has no colour table, so there is no palette to make.
    CHECK(!dibCreatePalette(dibCreate(1, 1, 24)));
}

TEST_CASE("indices survive a section even where the table cannot tell them apart") {
    const PackedDib dib = dibCreate(2, 1, 8);
    // Index 77 has the same colour as index 0 in a new image. A conversion that matched colours
    // would return 0, so the index itself has to be carried over.
    LockedDib(dib).pixels()[1] = 77;
    const PackedDib back = dibFromDibSection(dibToDibSection(dib));
    CHECK(dibNumColors(back) == 256);
    CHECK(LockedDib(back).pixels()[1] == 77);
}

TEST_CASE("a device-dependent bitmap is converted") {
    const CBitmap bitmap = CBitmap::Compatible(CScreenDC(), {2, 1});
    {
        // The inner scope ends the selection, because a bitmap should not be selected into a
        // device context while its bits are fetched.
        const CMemoryDC dc;
        const auto selected = dc.Select(bitmap);
        SetPixel(dc, 0, 0, colors::kRed);
        SetPixel(dc, 1, 0, colors::kCyan);
    }
    CHECK(pictureOf(dibFromDibSection(bitmap)) == "RC");
}

TEST_CASE("a quarter turn makes the top edge the left edge") {
    for (const WORD bitCount : {4, 8, 16, 24, 32}) {
        CAPTURE(bitCount);
        const PackedDib dib = dibOf("RGB/CMY", bitCount);
        const PackedDib turned = rotateDib90(dib);
        CHECK(dibBitCount(turned) == bitCount);
        CHECK(pictureOf(turned) == "BY/GM/RC");
        CHECK(pictureOf(dib) == "RGB/CMY");
    }
    // One row of eight becomes eight rows of one, starting with the last pixel.
    CHECK(pictureOf(rotateDib90(dibOf(".#..##.#", 1))) == "#/./#/#/././#/.");
    CHECK(leakedGdiObjects([] { rotateDib90(dibFromBytes(runLengthCodedDib())); }) == 0);
}

TEST_CASE("every pixel of an image of several tiles lands in its place") {
    // Both sides are odd, so blocks of 8, 16 or 32 pixels leave a remainder at the edges.
    constexpr int kWidth = 131, kHeight = 67;
    for (const WORD bitCount : {1, 4, 8, 24}) {
        CAPTURE(bitCount);
        const PackedDib dib = dibCreate(kWidth, kHeight, bitCount);
        const LockedDib source(dib);
        for (unsigned index = 0; index < 256; ++index)
            source.setTableEntry(index, index);
        // Takes the top byte of a product modulo 2^32, which scatters the values so that
        // neighbouring pixels rarely agree.
        for (unsigned i = 0; i < source->header().pixelSize(); ++i)
            source.pixels()[i] = static_cast<BYTE>(i * 2654435761u >> 24);

        const PackedDib turned = rotateDib90(dib);
        const LockedDib target(turned);
        int misplaced = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                misplaced +=
                    source->colorAt(source->row(y), x) != target->colorAt(target->row(kWidth - 1 - x), y);
        CHECK(misplaced == 0);
    }
}
