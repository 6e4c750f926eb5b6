/*
 * Fills CDib objects from packed bytes, bitmaps, file images, archives and resources, then checks
 * what they draw, turn into and write. The helper drawn paints an image on a canvas of its own
 * size and returns the picture as text, while readBytes passes bytes through a memory file.
 * Several cases run failing calls on one object and look at its picture last, because a failed
 * load must leave the earlier content alone. The order of such calls matters, since a successful
 * load replaces that content.
 */
#include "imaging/dib.h"
#include "imaging/test_images.h"
#include "support/leaks.h"
#include "support/test.h"

using namespace colors;

namespace {

/// In tests.rc: a bitmap file image of one red pixel, and the same without its last bytes.
constexpr WORD kRedPixelResource = 30100;
constexpr WORD kCutPixelResource = 30101;

// A failed draw gives "nothing", which cannot be confused with a blank picture such as "..".
std::string drawn(const CDib& image) {
    const PixelCanvas canvas(image.getWidth(), image.getHeight());
    return image.draw(canvas, 0, 0, SRCCOPY) ? canvas.picture() : "nothing";
}

bool readBytes(CDib& image, std::span<const BYTE> bytes) {
    CMemFile file(bytes);
    return image.read(file);
}

} // namespace

TEST_CASE("an empty image answers 0 and draws nothing") {
    CDib image;
    const PixelCanvas canvas(2, 1);
    CMemFile file;
    CHECK(image.isEmpty());
    CHECK(CSize(image.getWidth(), image.getHeight()) == CSize());
    CHECK(image.getBits() == nullptr);
    CHECK(image.getPixel(0, 0) == 0);
    CHECK_FALSE(image.stretchDraw(canvas, 0, 0, 2, 1, 0, 0, 1, 1, SRCCOPY));
    CHECK_FALSE(image.rotate180());
    CHECK_FALSE(image.write(file));
    CHECK_FALSE(image.setColors({}));
    CHECK(image.clone() == nullptr);
    // Even an empty image hands out a context that accepts drawing. Nothing can be stored from it,
    // so endDraw answers false.
    image.beginDraw(canvas).FillSolidRect({0, 0, 2, 1}, kRed);
    CHECK_FALSE(image.endDraw());
    CHECK(canvas.picture() == "..");
}

TEST_CASE("an image is drawn whole, in part, stretched and transparently") {
    CDib image;
    REQUIRE(image.attach(dibOf("RG/BY", 8)));
    const PixelCanvas canvas(9, 2);
    // Drawing an 8-bit image may select a palette into the target, and the caller's own must be
    // selected again afterwards.
    const HGDIOBJ palette = GetCurrentObject(canvas, OBJ_PAL);
    CHECK(image.draw(canvas, 0, 0, SRCCOPY));
    CHECK(image.blit(canvas, 2, 0, 1, 1, 1, 1, SRCCOPY));
    CHECK(image.stretchDrawRect(canvas, {3, 0, 7, 2}, {0, 1, 2, 2}, SRCCOPY));
    CHECK(image.drawTransparent(canvas, 7, 0, kGreen));
    // Columns 0 and 1 are the whole image, and column 2 is the single yellow pixel. Columns 3 to 6
    // are the bottom row BY, doubled in both directions. Columns 7 and 8 are the whole image
    // again, with green left out and the white canvas showing through.
    CHECK(canvas.picture() == "RGYBBYYR./BY.BBYYBY");
    CHECK(GetCurrentObject(canvas, OBJ_PAL) == palette);
}

TEST_CASE("what is drawn into an image becomes its content when the drawing ends") {
    CDib image;
    REQUIRE(image.create(3, 1, 24));
    CHECK(image.getPalette() == nullptr);
    SetPixel(image.beginDraw(nullptr), 0, 0, kRed);
    // Pixels set through the context stay pending, so the image still reads black here.
    CHECK(image.getPixel(0, 0) == kBlack);
    // Starting another drawing first stores the pending one, which is why the red pixel becomes
    // visible on the next line.
    SetPixel(image.beginDraw(nullptr), 1, 0, kBlue);
    CHECK(image.getPixel(0, 0) == kRed);
    CHECK(image.endDraw());
    CHECK(pictureOf(image.getHandle()) == "RB#");
    // Ending again with no drawing open still succeeds as long as the image is not empty.
    CHECK(image.endDraw());
    CHECK(drawn(image) == "RB#");
}

TEST_CASE("an image with an open drawing leaks nothing when it is replaced, detached or destroyed") {
    CHECK(leakedGdiObjects([] {
              // A drawing is left open before each kind of exit in turn: replacement by create,
              // detach, and finally the destructor.
              CDib image;
              image.create(2, 2, 8);
              image.beginDraw(nullptr);
              image.create(3, 3, 8);
              image.beginDraw(nullptr);
              PackedDib dib = image.detach();
              CHECK(image.isEmpty());
              CHECK(image.attach(std::move(dib)));
              image.beginDraw(nullptr);
          }) == 0);
}

TEST_CASE("an image turns counter-clockwise, and its clone stays behind") {
    CDib image;
    REQUIRE(image.createFromBitmap(bitmapOf("RGB/CMY")));
    const auto copy = image.clone();
    CHECK(image.rotate90());
    CHECK(drawn(image) == "BY/GM/RC");
    CHECK(image.rotate180());
    CHECK(drawn(image) == "CR/MG/YB");
    // The turns add up to 90 + 180 + 270 = 540 degrees, the same as a half turn of the original.
    CHECK(image.rotate270());
    CHECK(drawn(image) == "YMC/BGR");
    CHECK(drawn(*copy) == "RGB/CMY");
}

TEST_CASE("a pixel's colour is read at every bit count, and black outside") {
    CDib image;
    for (const WORD bitCount : {4, 8, 24, 32}) {
        CAPTURE(bitCount);
        REQUIRE(image.attach(dibOf("RGB/CMY", bitCount)));
        CHECK(image.getPixel(0, 0) == kRed);
        CHECK(image.getPixel(1, 1) == kMagenta);
        // Rows are stored bottom up, so the top row of two lies one full line into the pixels. At
        // 24 bits that is 12 + 6 = 18, at 4 bits 4 + 1 = 5.
        CHECK(image.getPixelOffset(2, 0) == image.getBytesPerLine() + 2 * bitCount / 8);
        for (const CPoint outside : {CPoint(-1, 0), {3, 0}, {0, -1}, {0, 2}, {INT_MAX, INT_MIN}})
            CHECK(image.getPixel(outside.x, outside.y) == kBlack);
    }
    REQUIRE(image.attach(dibOf("RY", 16)));
    // With 5 bits per channel, 255 keeps its upper bits and reads back as 248.
    CHECK(image.getPixel(1, 0) == RGB(248, 248, 0));
    REQUIRE(image.setFromPackedDib(runLengthCodedDib()));
    CHECK(image.getPixel(1, 0) == kRed);
    CHECK(image.getPixel(2, 0) == kBlue);

    // Two colours of a one-bit image are those of its table too, whichever they are.
    REQUIRE(image.attach(dibOf("#.", 1)));
    // The table has two entries, so the third colour is dropped and the call still succeeds.
    REQUIRE(image.setColors(std::array{kRed, kBlue, kGreen}));
    CHECK(drawn(image) == "RB");
    CHECK(image.getPixel(0, 0) == kRed);
    CHECK(image.getPixel(1, 0) == kBlue);
    // Now index 0 is white and index 1 black. Taking a clear bit for black without looking at the
    // table would fail here.
    REQUIRE(image.setColors(std::array{kWhite, kBlack}));
    CHECK(image.getPixel(0, 0) == kWhite);
    CHECK(image.getPixel(1, 0) == kBlack);
}

TEST_CASE("a short colour table is neither read nor written beyond its end") {
    DibHeader header = DibHeader::of({4, 1}, 8);
    header.biClrUsed = 1;
    // One table entry, red, is followed directly by the pixel indices 0, 1, 255 and 0. Indices 1
    // and 255 have no entry and read as black.
    Bytes bytes = packed(header, {0, 0, 255, 0, 0, 1, 255, 0});
    CDib image;
    REQUIRE(image.setFromPackedDib(reinterpret_cast<BITMAPINFOHEADER*>(bytes.data())));
    CHECK(image.getPixel(1, 0) == kBlack);
    CHECK(image.getPixel(2, 0) == kBlack);
    // Of the 256 colours one fits. Writing a second would overwrite the pixel indices, which start
    // right behind the table.
    CHECK(image.setColors(std::vector<COLORREF>(256, kGreen)));
    CHECK(drawn(image) == "G##G");
}

TEST_CASE("a written image is a bitmap file, and reads back") {
    CDib image;
    REQUIRE(image.create(3, 2, 4));
    // The first stored byte belongs to the bottom row, and its high half is the left pixel. It
    // gets index 1, which the table below makes yellow.
    image.getBits()[0] = 0x10;
    REQUIRE(image.setColors(std::array{kBlue, kYellow}));
    CMemFile file;
    REQUIRE(image.write(file));
    const auto bytes = file.GetBytes();
    // File header, info header, 16 table entries of 4 bytes, and two rows of 2 bytes padded to 4.
    // That is 126 bytes with the pixels at 118, the two numbers in the file header below.
    REQUIRE(bytes.size() == 14 + 40 + 64 + 8);
    CHECK(Bytes(bytes.begin(), bytes.begin() + 14) ==
          Bytes{'B', 'M', 126, 0, 0, 0, 0, 0, 0, 0, 118, 0, 0, 0});
    CHECK(DibHeader::read(&bytes[14]).biSizeImage == 8);

    CDib back;
    REQUIRE(readBytes(back, bytes));
    CHECK(drawn(back) == "BBB/YBB");
    CHECK(LockedDib(back.getHandle())->header().biClrUsed == 16);

    // A memory file built over existing bytes cannot be written to, so the write must report
    // failure.
    CMemFile readOnly(bytes);
    CHECK_FALSE(image.write(readOnly));
}

TEST_CASE("a bad bitmap file leaves the old image in place") {
    // Neither the wrong file size nor the wrong pixel offset counts.
    const Bytes good = fileImageOf(packed(DibHeader::of({1, 1}, 24), {0, 255, 0, 0}), 9999);
    CDib image;
    REQUIRE(readBytes(image, good));
    REQUIRE(image.setFromFileImage(good));

    // Tries each shorter prefix, the empty one included. One missing byte is enough for a refusal.
    for (size_t length = 0; length < good.size(); ++length) {
        CHECK_FALSE(readBytes(image, std::span(good).first(length)));
        CHECK_FALSE(image.setFromFileImage(std::span(good).first(length)));
    }
    Bytes otherType = good;
    otherType[1] = 'A';
    CHECK_FALSE(readBytes(image, otherType));
    CHECK_FALSE(image.setFromFileImage(otherType));
    CHECK_FALSE(readBytes(image, fileImageOf(packed(BITMAPCOREHEADER{12, 1, 1, 1, 24}, Bytes(100)))));
    CHECK_FALSE(image.create(0, 0, 24));
    CHECK_FALSE(image.createFromBitmap(nullptr));
    CHECK(drawn(image) == "G");
}

TEST_CASE("no damaged byte of a bitmap file does harm") {
    CMemFile indexed;
    REQUIRE(dibWriteImage(dibOf("RGB/CMY", 4), indexed));
    // Counts the files that were still accepted, so that the case cannot pass by refusing
    // everything.
    int accepted = 0;
    for (const Bytes& original :
         {Bytes(indexed.GetBytes().begin(), indexed.GetBytes().end()), fileImageOf(runLengthCodedDib())})
        for (size_t position = 0; position < original.size(); ++position)
            for (const BYTE value : {0, 1, 3, 32, 128, 255}) {
                Bytes damaged = original;
                damaged[position] = value;
                if (CDib image; readBytes(image, damaged)) {
                    ++accepted;
                    // The colour does not matter. Reading the last pixel and turning the image
                    // touch the far ends of the data, where a size wrongly accepted would show.
                    image.getPixel(image.getWidth() - 1, image.getHeight() - 1);
                    CHECK(image.rotate90());
                }
            }
    CHECK(accepted > 0);
}

TEST_CASE("images follow each other in an archive, an empty one among them") {
    CDib first, empty, second;
    REQUIRE(first.attach(dibOf("RG", 8)));
    REQUIRE(second.setFromPackedDib(runLengthCodedDib()));
    CMemFile file;
    // The temporary archive is destroyed at the end of this statement, before the file is rewound
    // for loading.
    CArchive(file, CArchive::store) << &first << &empty << &second;

    file.SeekToBegin();
    std::unique_ptr<CDib> firstBack, emptyBack, secondBack;
    CArchive(file, CArchive::load) >> firstBack >> emptyBack >> secondBack;
    // An empty image comes back as an object without content, not as a null pointer.
    CHECK(emptyBack->isEmpty());
    CHECK(drawn(*firstBack) == "RG");
    CHECK(drawn(*secondBack) == "RRB/BBB");
    CHECK(secondBack->getCompression() == BI_RLE8);
}

TEST_CASE("an image is loaded from a resource that is complete") {
    CDib image;
    CHECK(image.loadResource(kRedPixelResource, "DIB"));
    CHECK_FALSE(image.loadResource(kCutPixelResource, "DIB"));
    CHECK_FALSE(image.loadResource("MISSING", "DIB"));
    // Both failed loads came after the good one, so the red pixel must still be there.
    CHECK(drawn(image) == "R");
}
