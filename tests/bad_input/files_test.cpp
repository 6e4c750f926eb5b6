// Every kind of file that the library reads itself, damaged; what is accepted is then used.
#include "dialogs/linetype_headers.h"
#include "imaging/bitmap_painting.h"
#include "imaging/dib.h"
#include "imaging/dib_file.h"
#include "imaging/test_images.h"
#include "printing/paper_size_store.h"
#include "printing/pen_set_store.h"
#include "printing/pen_text_file.h"
#include "printing/test_pens.h"
#include "resources/pens_ids.h"
#include "settings/shx_files.h"
#include "support/mutator.h"
#include "support/scratch_paper_sizes.h"
#include "support/temp_folder.h"
#include "util/file_text.h"
#include "util/whole_file.h"
#include "watermark/fixtures.h"
#include "watermark/page_size.h"

#include <tqui/language.h>
#include <tqui/watermark.h>

#include <fx/archive.h>

using namespace std::string_literals;

namespace {

/// The pens must be fit to hand to TqIO, whether or not a file has just replaced them.
void usePens() {
    // The colour index must lie within the kColorCount colours. The test for a finite width
    // catches NaN and infinity, which a damaged number could leave behind.
    CHECK(std::ranges::all_of(g_penWidths, [](const TqUI::tagPENWIDTHS& pen) {
        return std::isfinite(pen.width) && pen.colorIndex >= 0 && pen.colorIndex < TqUI::kColorCount;
    }));
    CHECK(std::isfinite(g_minPenWidth));
    // Runs on whatever pens are now in place, so a bad value that slipped through would be used
    // here.
    TqUI::g_printPenSet.InitPenWidth(600);
}

void useImage(CDib& image) {
    const PixelCanvas canvas(16, 16);
    image.draw(canvas, 0, 0, SRCCOPY);
    // The whole image is scaled into 16 by 16 pixels, so its last row and column are read too.
    image.stretchDraw(canvas, 0, 0, 16, 16, 0, 0, image.getWidth(), image.getHeight(), SRCCOPY);
    image.drawPalette(canvas, {0, 0, 16, 16});
    // The far corner is the pixel nearest to the end of the data, where a wrong size would reach
    // past it.
    image.getPixel(image.getWidth() - 1, image.getHeight() - 1);
    paintDib(canvas, {0, 0, 16, 16}, image.getHandle(), {0, 0, image.getWidth(), image.getHeight()}, nullptr);

    // A few bytes of run-length code may stand for millions of pixels, which only take time.
    if (int64_t{image.getWidth()} * image.getHeight() > 100'000)
        return;
    // Images of at most 100,000 pixels get this far. The two conversions work on clones, so
    // rotate90, which does change the image, still starts from what was read.
    image.drawTransparent(canvas, 0, 0, colors::kRed);
    CMemFile copy;
    image.write(copy);
    image.clone()->quantize(4);
    image.clone()->convertBitCount(24);
    // The size is taken before the rotation and compared with the sides swapped: 3 by 2 must
    // become 2 by 3. An image that cannot be rotated is not checked.
    if (const CSize size(image.getWidth(), image.getHeight()); image.rotate90())
        CHECK(CSize(image.getHeight(), image.getWidth()) == size);
}

/// True when any of the readers takes the file.
bool readBitmap(const CString& path) {
    const Bytes bytes = readWholeFile(path).value();
    // The same bytes go in by each way an image can be loaded here: by path, as a handle, as a
    // file image in memory, as a packed DIB without its file header, and through an archive.
    const std::function<void(CDib&)> readers[] = {
        [&](CDib& image) { image.readFile(path); },
        [&](CDib& image) { image.attach(dibLoadFile(path)); },
        [&](CDib& image) { image.setFromFileImage(bytes); },
        [&](CDib& image) { image.setFromPackedDib(skipBitmapFileHeader(bytes)); },
        [&](CDib& image) {
            // The archive is declared after the file that it reads from, and so is destroyed
            // before it.
            CMemFile file(bytes);
            CArchive archive(file, CArchive::load);
            image.Serialize(archive);
        },
    };
    bool accepted = false;
    for (const auto& read : readers) {
        // Each reader gets a new image, so nothing that an earlier one loaded can pass for its
        // result. The loop does not stop at the first success.
        CDib image;
        read(image);
        // Acceptance is judged by the image and not by a return value, which the lambdas drop.
        if (!image.isEmpty()) {
            accepted = true;
            useImage(image);
        }
    }
    return accepted;
}

} // namespace

TEST_CASE("damaged watermark files") {
    const TempFolder folder;
    const CString valid = folder.path("valid.wmk");
    // The two records differ in mode, angle, fill and scale, and the first has two lines and a
    // macro, so the damage meets varied values.
    REQUIRE(writeWaterMarksToFile(
        listOf({{.Name = "a", .Text = "A\r\n~yy~", .Mode = WaterMarkPosition::Tile, .Angle = 30},
                {.Name = "b", .Text = "o", .Fill = false, .SameScale = false}}),
        valid));

    readDamagedFiles("marks.wmk", fileContents(valid), 300, [](const CString& path) {
        // Null when the damaged file gives no watermark. The calls below take that as well: both
        // drawings then report failure, and the release does nothing.
        const WaterMarkHandle marks = createWaterMarkSettingFromFile(path);
        const fx::ScopeExit release([&] { releaseWaterMarkSetting(marks); });
        NotingDevice device(/*fills=*/false);
        drawWaterMark(marks, &device, 120, 80, "C:\\plan.dwg", "Model");
        const PixelCanvas page(120, 80);
        // The names go from real ones in the first drawing to null here, so useNames is run with
        // both.
        return drawWaterMarkToDC(marks, page, colors::kWhite, 120, 80, 50, nullptr, nullptr) == TqUI::kOk;
    });
}

TEST_CASE("a watermark of the greatest height does not keep GDI busy") {
    CWaterMark mark;
    // SameScale is off so that CharHeight is not brought into proportion with the small page; the
    // greatest 32-bit height then meets 500 characters.
    settingsOf(mark) = {.Text = std::string(500, 'o'), .CharHeight = UINT32_MAX, .SameScale = false};
    // Only for the watch that is kept on a seed's time.
    forEachSeed(1, [&](Mutator&) { CHECK(mark.renderToDC(PixelCanvas(120, 80), 120, 80)); });
}

TEST_CASE("damaged pen-set files") {
    // "Thin" is stored beforehand with another width, so the file brings one name that exists
    // already and one, "Bold", that is new.
    storeSet("Thin", 0.25);
    readDamagedFiles("pens.qps", kQpsHeader + qpsSet("Thin", 0.01) + qpsSet("Bold", 0.5, 3), 200,
                     [](const CString& path) {
                         CFile file;
                         REQUIRE(file.Open(path, CFile::modeRead));
                         CStringArray names;
                         // The names are listed first, and then each set is imported by its name
                         // from the same open file. A damaged name is used just as it was listed.
                         TqUI::g_printPenSet.ReadAllSetsNameFromFile(file, names);
                         bool accepted = false;
                         for (const CString& name : names)
                             accepted |= TqUI::g_printPenSet.ImportPenSetsFromFile(name, file);
                         usePens();
                         return accepted;
                     });
}

TEST_CASE("a pen set with an endless name is listed, and refused") {
    const TempFolder folder;
    // The file is well formed but for the 5000 characters of its name.
    const CString path = folder.write("pens.qps", kQpsHeader + qpsSet(std::string(5000, 'x'), 1));
    const auto import = [&](Dialog& sets) {
        sets.click(IDC_PEN_FILE_BROWSE, chooseFile(path));
        sets.click(IDOK);
    };
    runDialog(showSetPenDialog, [&](Dialog& d) {
        // Import opens a second dialog, which the first script drives, and then comes the error
        // message. The scripts stand in the order in which the windows appear.
        d.click(IDC_PEN_IMPORT, import, messageBox(kPenFileError));
        d.click(IDCANCEL);
    });
    // The refusal must come before anything is stored.
    CHECK(storedSets().empty());
}

TEST_CASE("damaged pen parameter files") {
    // Pen_3 has two values and Pen_255 just one, so both forms of a pen line are there to be
    // damaged.
    const std::string valid = "PenSetName=Plan\r\nMinWidth=0.01\r\nPen_3=12, 0.5\r\nPen_255=0.25\r\n";
    readDamagedFiles("pens.txt", valid, 300, [](const CString& path) {
        // The parser is given the global pens themselves, so they are checked afterwards even if
        // it refuses the file.
        const bool accepted = parsePenSetTextFile(path, g_penWidths, g_minPenWidth);
        usePens();
        return accepted;
    });
}

TEST_CASE("damaged language files") {
    // The sample holds an empty value, a doubled and a lone percent sign, and backslash escapes,
    // so that damage falls on each of these.
    const std::string valid =
        "Deutsch\r\n// 100%\r\nOK=&Gut\r\nTwo=100%% a%b\\nc\r\nEmpty=\r\n\xD5\\=\xD5\\n";
    readDamagedFiles("german.lan", valid, 300, [](const CString& path) {
        const std::string bytes = fileContents(path);
        // The length is passed along because damaged bytes may include a zero, at which a plain C
        // string would end.
        InitLanguageBufferDLL(bytes.data(), static_cast<int>(bytes.size()));
        // Damage may lose single texts, but the file as a whole must still load.
        CHECK(InitLanguageDLL(path));
        // A key that is lost must give the default, and so must one whose value is empty, as
        // "Empty" is in the undamaged text.
        for (const char* key : {"OK", "Two", "Empty"})
            CHECK(*ReadLanguageTextDLL(key, "default") != '\0');
        // With null as the default, a null result shows that the key "OK" was lost.
        return ReadLanguageTextDLL("OK", nullptr) != nullptr;
    });
}

TEST_CASE("damaged paper sizes") {
    const ScratchPaperSizes file;
    forEachSeed(300, [&](Mutator& mutator) {
        const std::string bytes = mutator.damaged("// Sizes\r\nPlan=420.00|297.00|1\r\nStrip=8.5|60|0\r\n");
        file.write(bytes);
        // Created after the write, so that it reads this seed's damaged file.
        const PaperSizeStore store;
        for (int paper = 0; paper < store.getCount(); ++paper) {
            const double width = store.getWidthAt(paper), height = store.getHeightAt(paper);
            // NaN fails the comparison with zero, and infinity fails isfinite, so a listed size is
            // a real, positive one.
            CHECK((width > 0 && height > 0 && std::isfinite(width) && std::isfinite(height)));
            // The result is dropped; what matters is that the conversion copes with any size that
            // the store lets through.
            lengthInPoints(width, LengthUnit::Inch);
        }
        // Reading must not write: the file still has to hold the damaged bytes exactly.
        CHECK((fileContents(file.path()) == bytes));
    });
}

TEST_CASE("damaged linetype files") {
    // One header that can still be parsed counts as acceptance. *DASH has a description after a
    // comma and *DOT has none, so both forms are covered.
    readDamagedFiles(
        "types.lin", ";; Types\r\n*DASH,_ _ _\r\nA,0.5,-0.25\r\n*DOT\r\nA,0,-0.25\r\n", 200,
        [](const CString& path) { return !parseLinetypeHeaders(readTextLines(path).value()).empty(); });
}

TEST_CASE("damaged SHX fonts") {
    // The s suffix keeps the zero bytes; as a plain C string this would end right after "Name".
    const std::string information = "Name\0\x15\7\0"s;
    const auto read = [](const CString& path) { return isShxTextFont(path); };
    readDamagedFiles("unicode.shx", std::string(25, 's') + "\1\0\0\0\0\0"s + information, 150, read);
    readDamagedFiles("shapes.shx", std::string(28, 's') + "\2\0\0\0\x8\0A\0\2\0"s + information, 150, read);
}

TEST_CASE("damaged bitmaps") {
    // A negative height means that the rows are stored from the top down.
    DibHeader masked = DibHeader::of({2, -1}, 16);
    // With BI_BITFIELDS colour masks stand between the header and the pixels, so the pixel offset
    // has to count them.
    masked.biCompression = BI_BITFIELDS;
    const auto drawn = [](WORD bitCount) {
        const PackedDib dib = dibOf("#.#/..#", bitCount);
        // The bytes are copied out while the lock is held, since both the lock and the DIB end
        // with this lambda.
        const LockedDib locked(dib);
        return Bytes(locked->bytes().begin(), locked->bytes().end());
    };
    const std::pair<const char*, Bytes> kinds[] = {
        {"1.bmp", drawn(1)},
        {"4.bmp", drawn(4)},
        {"24.bmp", drawn(24)},
        {"coded.bmp", runLengthCodedDib()},
        {"masked.bmp", packed(masked, {0, 0xF8, 0, 0, 0xE0, 7, 0, 0, 0x1F, 0, 0, 0, 1, 2, 3, 4})},
        {"core.bmp", packed(BITMAPCOREHEADER{12, 2, 1, 1, 1}, {0, 0, 0, 255, 0, 0, 0x40, 0, 0, 0})},
    };
    for (const auto& [name, dib] : kinds) {
        // The offset counts from the start of the file, so the 14 bytes of the file header are
        // added. For core.bmp that is 14, a header of 12 and two palette entries of 3 bytes: 32.
        const auto pixelOffset = sizeof(BITMAPFILEHEADER) + DibHeader::read(dib.data()).pixelOffset();
        const Bytes file = fileImageOf(dib, static_cast<DWORD>(pixelOffset));
        readDamagedFiles(name, {file.begin(), file.end()}, 80, readBitmap);
    }
}
