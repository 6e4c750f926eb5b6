/*
 * Converts small images between bit counts, sizes, palettes and device-dependent bitmaps, and
 * compares them as letters, one per pixel. The conversion functions hand back an empty result on
 * failure, while mapDibToPalette changes the image it is given and reports success. CDib replaces
 * its own image and has to keep the old one when a conversion fails.
 */
#include "imaging/dib.h"
#include "imaging/dib_conversion.h"
#include "imaging/test_images.h"
#include "support/leaks.h"
#include "support/test.h"

using namespace colors;

TEST_CASE("an image for a true-colour screen has 24 bits and is white") {
    // Makes sure that 24 is not simply the screen's own bit count.
    REQUIRE(GetDeviceCaps(CScreenDC(), BITSPIXEL) == 32);
    CDib image;
    REQUIRE(image.createScreenCompatible(3, 1));
    CHECK(image.getBitCount() == 24);
    CHECK(pictureOf(image.getHandle()) == "...");
}

TEST_CASE("an image survives the way through a device-dependent bitmap") {
    // Six colours fit into the 16 entries of a 4-bit table, so no step needs to lose one.
    const PackedDib dib = dibOf("RG#/BY.", 4);
    const CBitmap bitmap = dibToBitmap(dib, dibCreatePalette(dib));
    CHECK(pictureOfBitmap(bitmap) == "RG#/BY.");
    CHECK(dibBitCount(bitmapToDib(bitmap, nullptr)) == 24);
    // A monochrome bitmap stays at 1 bit instead of becoming 24.
    CHECK(dibBitCount(bitmapToDib(CBitmap(CreateBitmap(2, 2, 1, 1, nullptr)), nullptr)) == 1);

    for (const auto& [bitCount, compression] :
         {std::pair<WORD, DWORD>{4, BI_RGB}, {8, BI_RGB}, {16, BI_RGB}, {32, BI_RGB}}) {
        CAPTURE(bitCount);
        const PackedDib changed = dibChangeFormat(dib, bitCount, compression);
        CHECK(dibBitCount(changed) == bitCount);
        CHECK(pictureOf(changed) == "RG#/BY.");
    }
    // BI_RLE8 belongs to 8-bit images, and 7 is no DIB bit count.
    CHECK(!dibChangeFormat(dib, 24, BI_RLE8));
    CHECK(!dibChangeFormat(dib, 7, BI_RGB));
    CHECK(!bitmapToDib(nullptr, nullptr));
    CHECK(leakedGdiObjects([&] { dibChangeFormat(dib, 8, BI_RGB); }) == 0);
}

TEST_CASE("resampling stretches, or cuts and pads") {
    const PackedDib dib = dibOf("RG/BY");
    CHECK(pictureOf(dibResample(dib, 4, 2, 24, true, nullptr)) == "RRGG/BBYY");
    // Without stretching, the lower row is cut off and the missing third column becomes black.
    CHECK(pictureOf(dibResample(dib, 3, 1, 32, false, nullptr)) == "RG#");
    CHECK(!dibResample(dib, 0, 1, 24, true, nullptr));
    CHECK(!dibResample(dib, 1, -1, 24, true, nullptr));
    // The byte size would overflow and has to be refused, not wrapped round to a small one.
    CHECK(!dibResample(dib, INT_MAX, INT_MAX, 24, true, nullptr));
    CHECK(!dibConvertDepth(dib, 5, nullptr));
    CHECK(!dibConvertDepth(PackedDib(), 8, nullptr));
    CHECK(leakedGdiObjects([&] { dibResample(dib, 4, 4, 8, true, nullptr); }) == 0);
}

TEST_CASE("a conversion chooses its colour table by the bit count") {
    const CPalette given = paletteOf({kYellow, kRed});
    // At 1 bit the table is black and white even with a palette given. At 4 and 8 bits a given
    // palette supplies the first entries and black follows. Without one, an unchanged bit count
    // keeps its table, 24 to 4 gets one that starts with black and dark red, and 24 to 8 takes the
    // image's own red and yellow.
    const struct {
        WORD from, to;
        HPALETTE palette;
        Colors tableStart;
        const char* picture;
    } cases[] = {
        {24, 1, given, {kBlack, kWhite}, "#."},          {24, 4, given, {kYellow, kRed, kBlack}, "RY"},
        {8, 8, given, {kYellow, kRed, kBlack}, "RY"},    {4, 4, nullptr, {kBlack, kWhite, kRed}, "RY"},
        {8, 8, nullptr, {kBlack, kWhite, kRed}, "RY"},   {24, 4, nullptr, {kBlack, RGB(128, 0, 0)}, "RY"},
        {24, 8, nullptr, {kRed, kYellow, kBlack}, "RY"}, {8, 24, given, {}, "RY"},
    };
    for (const auto& c : cases) {
        CAPTURE(&c - cases);
        const PackedDib converted = dibConvertDepth(dibOf("RY", c.from), c.to, c.palette);
        Colors table = colorsOf(dibCreatePalette(converted));
        CHECK(table.size() == (c.to <= 8 ? 1u << c.to : 0));
        // The full length, 2, 16 or 256 entries, has been checked; only the listed start is
        // compared.
        table.resize(c.tableStart.size());
        CHECK(table == c.tableStart);
        CHECK(pictureOf(converted) == c.picture);
    }
}

TEST_CASE("an 8-bit image is mapped to the nearest entries of a palette") {
    const CPalette palette = paletteOf({kBlue, kWhite, RGB(200, 0, 0)});
    const PackedDib dib = dibOf("RB.", 8);
    REQUIRE(mapDibToPalette(dib, palette));
    // Red is nearest to RGB(200, 0, 0) at index 2; blue is index 0 and white index 1.
    CHECK(Bytes(LockedDib(dib).pixels(), LockedDib(dib).pixels() + 3) == Bytes{2, 0, 1});
    // The darker red from the palette has no letter, hence the question mark.
    CHECK(pictureOf(dib) == "?B.");

    DibHeader shortTable = DibHeader::of({1, 1}, 8);
    // Two entries instead of the full 256 for 8 bits, which is refused.
    shortTable.biClrUsed = 2;
    CHECK_FALSE(mapDibToPalette(dibAllocate({shortTable}), palette));
    CHECK_FALSE(mapDibToPalette(dibOf("R", 24), palette));
    CHECK_FALSE(mapDibToPalette(dib, nullptr));
    CHECK_FALSE(mapDibToPalette(nullptr, palette));
}

TEST_CASE("the bitmap class takes an image at another bit count, or keeps the old one") {
    const PackedDib dib = dibOf("RG/#Y");
    // The first three ways start from dib each time. The last two convert what image holds, so
    // they need one to begin with and their steps build on one another: 24, 8, 32, 4.
    const std::function<bool(CDib&, WORD)> ways[] = {
        [&](CDib& image, WORD bits) {
            return image.setFromPackedDibAtDepth(LockedDib(dib).infoHeader(), bits);
        },
        [&](CDib& image, WORD bits) { return image.createFromBitmapAtDepth(dibToDibSection(dib), bits); },
        [&](CDib& image, WORD bits) {
            return image.createFromDdbAtDepth(dibToBitmap(dib, nullptr), nullptr, bits);
        },
        [&](CDib& image, WORD bits) { return image.convertBitCount(bits); },
        [&](CDib& image, WORD bits) { return image.quantize(bits); },
    };
    for (const auto& way : ways) {
        CAPTURE(&way - ways);
        CDib image;
        REQUIRE(image.createFromDdb(dibToBitmap(dib, nullptr), nullptr));
        for (const WORD bitCount : {24, 8, 32, 4}) {
            CHECK(way(image, bitCount));
            // 3 is no DIB bit count; the checks below show that the failure left the image alone.
            CHECK_FALSE(way(image, 3));
            CHECK(image.getBitCount() == bitCount);
            CHECK(pictureOf(image.getHandle()) == "RG/#Y");
        }
    }
    CHECK_FALSE(CDib().convertBitCount(0));
}
