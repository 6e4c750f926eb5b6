/*
 * Copies, draws and derives palettes, and checks the octree quantiser's choice of colours. Input
 * comes from small pictures or from one-row images built by rowOf, and palettes are read back as
 * colour lists, so the order of entries counts too. The quantiser is given a colour limit and a
 * tree depth, and either can force colours together.
 */
#include "imaging/dib.h"
#include "imaging/dib_conversion.h"
#include "imaging/octree_quantizer.h"
#include "imaging/test_images.h"
#include "support/test.h"

using namespace colors;

namespace {

/// A 24-bit image of one row.
PackedDib rowOf(const Colors& colors) {
    Bytes pixels;
    for (const COLORREF color : colors)
        pixels.insert(pixels.end(), {GetBValue(color), GetGValue(color), GetRValue(color)});
    pixels.resize(pixels.size() + 3);
    return dibFromBytes(packed(DibHeader::of({static_cast<int>(colors.size()), 1}, 24), pixels));
}

} // namespace

TEST_CASE("palettes are copied, and a true-colour screen overflows nothing") {
    CHECK(colorsOf(copyPalette(paletteOf({kRed, kBlue}))) == Colors{kRed, kBlue});
    CHECK(!copyPalette(nullptr));
    // Expects a true-colour screen. Shifting by 32 bits per pixel would overflow an int, so the
    // count stays at 2^24.
    CHECK(screenColorCount(CScreenDC()) == 1 << 24);
    const Colors system = colorsOf(createSystemPalette());
    REQUIRE(system.size() == 256);
    CHECK(system.back() == kWhite);
    CHECK(!createIdentityPalette(paletteOf({kRed})));
}

TEST_CASE("a palette is shown as a grid of whole cells within its rectangle") {
    const PixelCanvas square(7, 7);
    // Four colours give two cells a side, and 7 / 2 leaves whole cells of 3 pixels, each a colour
    // in a black frame. The odd row and column stay blank.
    CHECK(drawPaletteGrid(square, {0, 0, 7, 7}, paletteOf({kRed, kGreen, kBlue, kYellow})));
    CHECK(square.picture() == "######./#R##G#./######./######./#B##Y#./######./.......");

    CDib image;
    const PixelCanvas column(3, 7);
    CHECK_FALSE(image.drawPalette(column, {0, 0, 3, 6}));
    REQUIRE(image.setFromPackedDib(runLengthCodedDib()));
    CHECK(image.drawPalette(column, {0, 0, 3, 6}));
    CHECK(column.picture() == "###/#R#/###/###/#B#/###/...");
}

TEST_CASE("the quantiser keeps few colours exactly, in the order of the tree") {
    for (const WORD bitCount : {4, 8, 24, 32}) {
        CAPTURE(bitCount);
        // Entries come out by their red, green and blue bits, red weighing most: 000, 001, 010,
        // 100, 111.
        CHECK(colorsOf(octreeQuantize(bitmapOf("R.B/GR#", bitCount), 5, 8)) ==
              Colors{kBlack, kBlue, kGreen, kRed, kWhite});
    }
    CHECK(colorsOf(octreeQuantize(bitmapOf("#.", 1), 5, 8)) == Colors{kBlack, kWhite});
    CHECK(colorsOf(octreeQuantize(bitmapOf("RB", 16), 5, 8)) == Colors{RGB(0, 0, 248), RGB(248, 0, 0)});
}

TEST_CASE("the quantiser merges the nearest colours into their weighted average") {
    const PackedDib dib = rowOf({RGB(200, 0, 0), RGB(0, 0, 90), RGB(206, 0, 0), RGB(206, 0, 0)});
    const auto quantized = [&](unsigned maxColors, unsigned levels) {
        return colorsOf(octreePaletteFromDib(dib, maxColors, levels));
    };
    // The near reds merge by pixel count: (200 + 2 * 206) / 3 = 204.
    CHECK(quantized(2, 8) == Colors{RGB(0, 0, 90), RGB(204, 0, 0)});
    // Depth forces the merge here, since 200 and 206 share their upper four bits.
    CHECK(quantized(256, 4) == Colors{RGB(0, 0, 90), RGB(204, 0, 0)});
    // All four pixels together: 612 / 4 = 153 red and 90 / 4 = 22 blue.
    CHECK(quantized(1, 8) == Colors{RGB(153, 0, 22)});
    CHECK(quantized(256, 0) == Colors{RGB(153, 0, 22)});
    // A limit of 0 or more than 8 levels gives no colours.
    CHECK(quantized(0, 8).empty());
    CHECK(quantized(256, 9).empty());
}

TEST_CASE("a quantised gradient stays close to the original") {
    Colors gradient;
    for (int i = 0; i < 4096; ++i)
        gradient.push_back(RGB(i % 64 * 4, i / 64 * 4, 100));
    CHECK(entriesOf(octreePaletteFromDib(rowOf(gradient), 100, 8)).size() <= 100);

    const PixelCanvas shown(dibToDibSection(quantizeDib(rowOf(gradient), 8, 100)));
    int worst = 0;
    for (int x = 0; x < 4096; ++x)
        for (const int shift : {0, 8, 16})
            worst = std::max(worst, std::abs(BYTE(shown.at(x, 0) >> shift) - BYTE(gradient[x] >> shift)));
    CHECK(worst <= 24);
}

TEST_CASE("a large white page quantises to white") {
    // 4200 * 4200 pixels of 255 add up to 4,498,200,000, which is more than 32 bits hold. A sum
    // that wrapped would give a darker colour than white.
    const PackedDib page = dibCreate(4200, 4200, 1);
    LockedDib(page).setTableEntry(0, kWhite);
    CHECK(colorsOf(octreePaletteFromDib(page, 2, 1)) == Colors{kWhite});
}
