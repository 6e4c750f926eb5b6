// Damaged input on its way through the real TqIO.
#include "support/dialog_driver.h"
#include "support/mutator.h"
#include "support/temp_folder.h"
#include "support/test.h"
#include "tqio/test_drawing.h"

#include <tqui/drawing_dialogs.h>
#include <tqui/export_selection.h>
#include <tqui/library.h>
#include <tqui/pen_sets.h>
#include <tqui/plot_style.h>
#include <tqui/print_job.h>
#include <tqui/view_dialogs.h>

#include <fx/handle.h>

#include <cmath>
#include <zlib.h>

namespace {

enum {
    kPrintPreview = 1120,
    kExportDrawings = 1060,
    kPrintPlotStyle = 1438,
    kPenList = 1152,
    kPenMillimetre = 1155
};

/// Closes a dialog, or the message box that came in its place.
const Script kEscape = [](Dialog& d) { d.press(VK_ESCAPE); };

/// A header for 2 x 1 pixels of one bit, two colours, and the row.
const std::string kThumbnail =
    "28000000020000000100000001000100000000000400000000000000000000000200000000000000"
    "00000000FFFFFF0040000000";

// Holds several kinds of tables and entities, so that damage can strike many readers. The handle
// 1F ties the layout Sheet (330) to the block record *PAPER_SPACE (5), and the point marked 67|1
// lies in paper space; without that link the second layout would have no content of its own. The
// linetype DASH has a dash of 5, a gap of 2 and a dot, and the layer A refers to it by name.
std::string smallDrawing() {
    return dxfText({
        "HEADER|9|$DWGCODEPAGE|3|ANSI_1252|9|$LTSCALE|40|2|9|$LUNITS|70|4|9|$LUPREC|70|3|9|$TITLE|1|Plan",
        "TABLES|0|VPORT|2|*ACTIVE|16|0|26|0|36|1|0|LTYPE|2|DASH|49|5|49|-2|49|0|0|LAYER|2|A|62|3|6|DASH|370|"
        "50"
        "|0|BLOCK_RECORD|5|1F|2|*PAPER_SPACE",
        "ENTITIES|0|LINE|8|A|10|0|20|0|11|90|21|40|48|1|0|ARC|62|1|10|50|20|50|40|20|50|30|51|200|210|0|230|1"
        "|0|LWPOLYLINE|70|1|10|5|20|5|42|0.5|10|30|20|9|0|SOLID|10|1|20|1|11|9|21|1|12|5|22|9"
        "|0|POINT|67|1|10|3|20|4",
        "OBJECTS|0|LAYOUT|1|Sheet|71|1|330|1F",
        "THUMBNAILIMAGE|310|" + kThumbnail,
    });
}

/// Null when the file does not open.
DrawingPtr tryToOpen(const CString& path) {
    DrawingPtr drawing(CDrawing::CreateDrawing(CDrawing::kDrawingFile));
    // The move is needed because a conditional expression, unlike a plain return, would copy the
    // pointer. When the file is refused, the drawing just created is destroyed on return.
    return drawing->open(tq_A2U(path), 0) == CDrawing::kOpened ? std::move(drawing) : nullptr;
}

/// Fits each layout onto a page, beyond which no line may reach.
void render(CDrawing& drawing) {
    constexpr double kPage = 200;
    // The bound is loose, 600 for the sum of both distances: the page corner (200, 200) gives 400
    // and passes, while (500, 200) gives 700 and fails. A coordinate that is not a number fails
    // too, since a comparison with it is false.
    const auto isOnPage = [](const WorldPoint& point) {
        return std::abs(point.x) + std::abs(point.y) < 3 * kPage;
    };
    // No count of the layouts is asked for: the loop ends at the first index that setCurrentLayout
    // refuses.
    for (int layout = 0; drawing.setCurrentLayout(layout); ++layout) {
        const DrawingArea area = drawing.getLayoutArea();
        // The longer side is scaled to the page: an area of 90 x 40 gets the scale 200 / 90, about
        // 2.2, and becomes 200 x 89.
        const RecordingDevice page =
            plot(drawing,
                 {.area = area, .scale = kPage / std::max(area.width, area.height), .usePlotStyle = true});
        CHECK(std::ranges::all_of(
            page.strokes, [&](const auto& line) { return isOnPage(line.from) && isOnPage(line.to); }));
    }
}

void showPrintDialog(CDrawing& drawing, const Script& script) {
    PrintJobParams job{.drawing = &drawing, .displayArea = drawing.getLayoutArea()};
    initPrintManager(&job);
    // Declared after job, so it runs before job is destroyed: the print manager holds the address
    // of this local until it is released. It also runs when a failed REQUIRE leaves the function
    // by an exception.
    const fx::ScopeExit release(releasePrintManager);
    runDialog(showPrintManager, script);
}

void preview(CDrawing& drawing) {
    showPrintDialog(drawing, [](Dialog& d) {
        // kEscape answers whatever the click brings up, the preview or a message box. The print
        // dialog itself is still open after that and needs its own cancel.
        d.click(kPrintPreview, kEscape);
        d.click(IDCANCEL);
    });
}

bool usePlotStyleTable(const CString& path) {
    const bool accepted = TqUI::g_printPenSet.loadByParam(path);
    TqUI::g_printPenSet.InitPenWidth(600);
    // The widths are checked whether or not the table was accepted, so a refused table too must
    // leave pens that can be drawn with. isfinite rules out infinities as well as values that are
    // not numbers.
    CHECK(std::ranges::all_of(
        std::span(TqUI::g_printPenSet.getPenWidths(), TqUI::kColorCount), [](const auto& pen) {
            return std::isfinite(pen.width) && pen.colorIndex >= 0 && pen.colorIndex < TqUI::kColorCount;
        }));
    return accepted;
}

/// A ".ctb" file around a text.
std::string packedTable(const std::string& text) {
    std::string packed(compressBound(static_cast<uLong>(text.size())), '\0');
    // On entry to compress this is the room in the buffer, on return the length really used. The
    // buffer has the worst-case size from compressBound, so the unused tail is cut off with substr
    // below.
    auto size = static_cast<uLongf>(packed.size());
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
             static_cast<uLong>(text.size()));
    // Written to the file byte for byte, so its layout is the format: 48 characters, filled up
    // with zeros after the text, and three numbers. uLong has four bytes on Windows, which makes
    // 48 + 3 * 4 = 60 bytes without padding.
    const struct {
        char signature[48];
        uLong checksum, textSize, packedSize;
    } header{"PIAFILEVERSION_2.0,CTBVER1,compress", 0, static_cast<uLong>(text.size()), size};
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) + packed.substr(0, size);
}

/// Leaves the pens and the plot style as the library starts with them.
struct PlainPrinting {
    // The pens and the plot style belong to the whole process, and what a damaged table left in
    // them would reach the next test case. As the destructor of a fixture, this also runs when a
    // REQUIRE ends the case early.
    ~PlainPrinting() {
        TqUI::g_printPenSet.ResetPenWidthToZero();
        TqUI::g_printPenSet.InitPenWidth(0);
        TqUI::g_printPenSet.SetMinWidth(0);
        TqUI::g_printPenSet.getCurPenWidthColorName().Empty();
        *currentPlotStyle() = {};
    }
};

} // namespace

TEST_CASE("damaged drawings are rendered") {
    readDamagedFiles("plan.dxf", smallDrawing(), 600, [](const CString& path) {
        BYTE* thumbnail = nullptr;
        uint32_t size = 0;
        const bool hasThumbnail = lppp(path, &thumbnail, &size);
        // Called whether or not lppp succeeded. That is why thumbnail starts as null: otherwise a
        // failed read could pass on an uninitialised pointer.
        ppll(&thumbnail);

        const DrawingPtr drawing = tryToOpen(path);
        if (drawing)
            render(*drawing);
        // The file counts as accepted only if both readers took it, but a drawing that opened is
        // rendered whatever became of its thumbnail.
        return drawing && hasThumbnail;
    });
}

TEST_CASE_FIXTURE(PlainPrinting, "damaged drawings are shown in the dialogs") {
    readDamagedFiles("plan.dxf", smallDrawing(), 8, [](const CString& path) {
        const DrawingPtr drawing = tryToOpen(path);
        if (!drawing)
            return false;
        for (const auto show : {showLayerManager, showLTypeManager, showSetViewportDialog, showSetUnitDialog})
            runDialog([&] { show(drawing.get()); }, kEscape);
        preview(*drawing);
        return true;
    });
}

TEST_CASE("damaged thumbnails are shown in the layout selection") {
    std::string bitmap;
    // Two hex digits make one byte: the leading "28" becomes 40, the size of the bitmap header.
    for (size_t digit = 0; digit < kThumbnail.size(); digit += 2)
        bitmap += static_cast<char>(std::stoi(kThumbnail.substr(digit, 2), nullptr, 16));

    const TempFolder folder;
    forEachSeed(4, [&](Mutator& mutator) {
        constexpr int kDrawings = 12;
        AdvancedExportParam batch;
        for (int index = 0; index < kDrawings; ++index) {
            CString digits;
            // The damage is done to the bytes and only then written as hex, so the digits stay in
            // pairs and the DXF text around them stays whole. BYTE matters for the format: a
            // signed char of FF would be widened and printed as FFFFFFFF.
            for (const BYTE byte : mutator.damaged(bitmap))
                digits += CString::Format("%02X", byte);
            const std::string text = dxfText({"THUMBNAILIMAGE|310|" + std::string(digits)});
            batch.addTailOrThrow().setPath(tq_A2U(folder.write(CString::Format("%d.dxf", index), text)));
        }
        bool useLayerOptions = false;
        runDialog([&] { createAdvancedExportParam(&batch, false, &useLayerOptions); },
                  [](Dialog& d) {
                      for (int index = 0; index < kDrawings; ++index)
                          d.select(kExportDrawings, index);
                      d.click(IDCANCEL);
                  });
    });
}

TEST_CASE("damaged linetypes are loaded and drawn") {
    // The line names DASH as its linetype, so rendering it uses what the damaged file defines
    // under that name. The same drawing serves all rounds, and each load meets what the earlier
    // ones left in it.
    const DrawingPtr drawing = openDxf({"ENTITIES|0|LINE|6|DASH|10|0|20|0|11|90|21|40"});
    readDamagedFiles("types.lin", "*DOT\r\nA,0,-2\r\n*DASH,_ _\r\nA,5,-2.5,[\"X\",S=1],-2,0\r\n", 300,
                     [&](const CString& path) {
                         const bool accepted = drawing->loadLinetype(path, "DASH");
                         // Rendered after a refused file as well, which must not leave a linetype
                         // behind that breaks the drawing.
                         render(*drawing);
                         return accepted;
                     });
}

TEST_CASE_FIXTURE(PlainPrinting, "damaged plot-style tables") {
    const std::string text =
        "plot_style{\n0{\ncolor=-1023410175\nmode_color=-1039990016\nlineweight=2\n}\n}\n"
        "custom_lineweight_table{\n0=0.0\n1=0.35\n}\n";
    readDamagedFiles("pens.ctb", packedTable(text), 150, usePlotStyleTable);

    // Hardly any damage gets past the compression, so the text is damaged before it too.
    const TempFolder folder;
    readDamagedFiles("pens.txt", text, 200, [&](const CString& path) {
        // Packing the damaged text anew gives it a matching header and an intact stream, so the
        // damage reaches the parser of the text.
        return usePlotStyleTable(folder.write("pens.ctb", packedTable(fileContents(path))));
    });
}

TEST_CASE_FIXTURE(PlainPrinting, "damaged print settings, plot style and pens in the registry") {
    const CString root = "Software\\korvane\\Quillmark\\";
    // Lies below root, which initTqUI is given later, so the style is saved in the part of the
    // registry that the library is started on.
    const CString styleKey = root + "PrintCfg\\plot";
    const TempFolder folder;
    const DrawingPtr drawing = openFile(folder.write("plan.dxf", smallDrawing()));
    PlotStyleSettings style{.usePenSet = true, .bkColorForAllLayouts = PlotStyleSettings::kAllLayouts};

    // Fills the registry through the library's own writers: both dialogs are confirmed with OK,
    // and the plot style is saved directly. The function after it then starts the library on these
    // keys and opens the dialogs that show the settings.
    const auto store = [&] {
        showPrintDialog(*drawing, pressButton(IDOK));
        savePlotStyleToRegistry(styleKey, &style);
        runDialog(showSetPenDialog, pressButton(IDOK));
    };
    readDamagedRegistry(8, store, [&] {
        initTqUI(root, nullptr, TqUI::kPenSetSettings);
        TqUI::g_printPenSet.InitPenWidth(600);
        preview(*drawing);
        showPrintDialog(*drawing, [](Dialog& d) {
            d.click(kPrintPlotStyle, kEscape);
            d.click(IDCANCEL);
        });
        runDialog(showSetPenDialog, [](Dialog& d) {
            d.select(kPenList, 1);
            d.click(kPenMillimetre);
            d.click(IDCANCEL);
        });
    });
}
