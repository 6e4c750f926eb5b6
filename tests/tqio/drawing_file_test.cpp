/*
 * Opens DXF files with CDrawing and checks what can be read back: layers, linetypes, layouts,
 * summary items, previews and plotted shapes. Most inputs are small texts in which bars separate
 * group codes and values; the sample files supply the larger cases. Helpers gather what the
 * enumerating callbacks report into strings, so a whole table can be compared at once. Missing
 * files, search directories and progress callbacks belong to the library and not to one drawing,
 * so tests that use them depend on the order of their calls. Several tests also check that a
 * failed load leaves the earlier contents in place.
 */
#include "tqio/test_drawing.h"

#include <fx/gdi.h>

#include <algorithm>
#include <cstring>
#include <random>

namespace {

// The callback captures nothing, so the list reaches it through the user pointer. A row reads "7
// Roof on 202 DASHED": index, name, state, colour index and linetype.
CStringArray layersOf(CDrawing& drawing) {
    CStringArray rows;
    drawing.enumLayers(
        [](int index, const char* name, bool on, int16_t colorIndex, COLORREF, const char* linetype,
           void* user) {
            static_cast<CStringArray*>(user)->push_back(
                CString::Format("%d %s %s %d %s", index, name, on ? "on" : "off", colorIndex, linetype));
        },
        &rows);
    return rows;
}

CStringArray linetypesOf(CDrawing& drawing) {
    CStringArray rows;
    drawing.enumLinetypes(
        [](int, const char* name, const char* description, void* user) {
            static_cast<CStringArray*>(user)->push_back(CString(name) + ": " + description);
        },
        &rows);
    return rows;
}

// An item that the enumeration did not report comes back as an empty string, because the map
// creates it on access.
CString summaryItem(CDrawing& drawing, SummaryKind wanted) {
    std::map<int, CString> items;
    drawing.enumSummaryInfo(
        [](int kind, const char* value, void* user) { (*static_cast<decltype(items)*>(user))[kind] = value; },
        &items);
    return items[wanted];
}

CStringArray layoutsOf(CDrawing& drawing) {
    CStringArray names;
    for (int index = 0; index < drawing.getLayoutCount(); ++index)
        names.push_back(drawing.getLayoutName(index));
    return names;
}

/// How often a file is listed as missing.
ptrdiff_t timesMissed(std::wstring_view file) {
    // The first call, without an array, gives the number of names, and the second fills the array.
    // Both must agree on the number.
    std::vector<const wchar_t*> names(getNeededResource(0, nullptr));
    REQUIRE(getNeededResource(0, names.data()) == std::ssize(names));
    return std::ranges::count(names, file);
}

std::string previewOf(const CString& path) {
    BYTE* data = nullptr;
    // Starts at 1, so a call that finds no preview has to set the size to 0 itself for the image
    // to come out empty.
    uint32_t size = 1;
    const bool found = lppp(path, &data, &size);
    CHECK(found == (data != nullptr));
    const std::string image(data, data + size);
    // Releases the image and clears the pointer. It is called after a failed load too, when the
    // pointer is already null.
    ppll(&data);
    CHECK(data == nullptr);
    return image;
}

} // namespace

TEST_CASE("the sample drawing has its layers, layouts, summary, preview and missing font") {
    const CString path = samplePath("floor_plan.dxf");
    const DrawingPtr drawing = openFile(path);
    // at() throws when there are fewer than eight layers, where an index operator would read past
    // the end.
    CHECK(layersOf(*drawing).at(7) == "7 Roof on 202 DASHED");
    CHECK(summaryItem(*drawing, kSummaryTitle) == "Willow Cottage");
    CHECK(summaryItem(*drawing, kSummaryFileName) == path);
    CHECK(timesMissed(L"cottage.shx") == 1);

    REQUIRE(layoutsOf(*drawing) == CStringArray{"Model", "Floor plan", "Site plan"});
    for (int layout = 0; layout < 3; ++layout) {
        REQUIRE(drawing->setCurrentLayout(layout));
        // The area belongs to the current layout, so it is read after the switch. Dividing 800 by
        // its width plots each layout 800 units wide, whatever its real size.
        const DrawingArea area = drawing->getLayoutArea();
        CHECK(plot(*drawing, {.area = area, .scale = 800 / area.width}).strokes.size() > 500);
    }

    const TempFolder folder;
    const auto picture = static_cast<HBITMAP>(LoadImageA(
        nullptr, folder.write("preview.bmp", previewOf(path)), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    // LoadImage returns null for a file that is not a proper bitmap, so this has Windows itself
    // judge the preview.
    CHECK(CBitmap(picture).GetSafeHandle() != nullptr);
}

TEST_CASE("header variables and tables are read, whatever the line ends and padding") {
    std::string text =
        dxfText({"HEADER|999|a comment|  9|$LUNITS| 70|     4|9|$LUPREC|70|6|9|$LTSCALE|40|+2.5E1"
                 "|9|$PSLTSCALE|70|0",
                 "TABLES|0|TABLE|2|LTYPE|0|LTYPE|2|ByLayer|0|LTYPE|2|Dot|3|. . .|49|0|49|-1"
                 "|0|LAYER|2|Axes|62|-4|6|DOT|0|LAYER|2|0|62|9999"});
    const TempFolder folder;
    // A UTF-8 byte order mark and CRLF line ends are added to the padded codes and values, and
    // none of it may change the result.
    const DrawingPtr drawing =
        openFile(folder.write("a.dxf", ("\xEF\xBB\xBF" + CString(text).Replace("\n", "\r\n")).View()));
    CHECK(drawing->getLinearUnits() == 4);
    CHECK(drawing->getLinearPrecision() == 6);
    CHECK(drawing->getLinetypeScale() == 25);
    CHECK_FALSE(drawing->getPaperSpaceLinetypeScaling());
    // Colour -4 means colour 4 on a layer that is off. The out-of-range 9999 becomes 7, layer 0
    // comes first though the file names it last, and "DOT" is shown as the table spells it.
    CHECK(layersOf(*drawing) == CStringArray{"0 0 on 7 Continuous", "1 Axes off 4 Dot"});
    // ByLayer is left out, and Continuous is listed although the file does not define it.
    CHECK(linetypesOf(*drawing) == CStringArray{"Continuous: Solid line", "Dot: . . ."});
}

TEST_CASE("texts are converted from the file's code page") {
    // Converted to the code page of the running process, which is the form the drawing's texts are
    // compared in.
    const CString expected = tq_U2A(L"K\u00FCche");
    // Byte 81 is the u with umlaut in code page 850. From AC1021 on DXF is UTF-8, so the second
    // file's ANSI_1252 must be ignored. The literals are split because the "c" that follows would
    // count as a digit of the hex escape.
    for (const char* header : {"HEADER|9|$DWGCODEPAGE|3|ansi_850|9|$TITLE|1|K\x81"
                               "che",
                               "HEADER|9|$ACADVER|1|AC1021|9|$DWGCODEPAGE|3|ANSI_1252|9|$TITLE|1|K\xC3\xBC"
                               "che"})
        CHECK(summaryItem(*openDxf({header}), kSummaryTitle) == expected);
}

TEST_CASE("layouts come in tab order, each with its own entities") {
    // Code 71 gives the tab order, and the second 330 of "Last" leads through record A to
    // *Paper_Space. The point at 3 carries code 67 and so belongs to that layout, while "First"
    // takes the point at 2 from its own block. The point in Chair shows nowhere, as nothing
    // inserts the block.
    const DrawingPtr drawing = openDxf({
        "HEADER|9|$TILEMODE|70|0",
        "TABLES|0|VPORT|2|*Active|16|1|0|BLOCK_RECORD|5|A|2|*Paper_Space|0|BLOCK_RECORD|5|B|2|*Paper_Space0",
        "BLOCKS|0|BLOCK|2|*Paper_Space0|0|POINT|10|2|0|ENDBLK|0|BLOCK|2|Chair|0|POINT|10|9|0|ENDBLK",
        "ENTITIES|0|POINT|20|1|0|POINT|67|1|10|3",
        "OBJECTS|0|LAYOUT|330|D|1|Last|71|2|330|A|0|LAYOUT|1|Model|71|0|0|LAYOUT|1|First|71|1|330|B",
    });
    CHECK(layoutsOf(*drawing) == CStringArray{"Model", "First", "Last"});
    // A $TILEMODE of 0 means that the file was saved with a paper layout current.
    CHECK(drawing->getCurrentLayout() == 2);
    CHECK(plot(*drawing).shapes == CStringArray{"3,0"});
    CHECK(drawing->setCurrentLayout(1));
    // The refused index leaves layout 1 current, as the next plot shows.
    CHECK_FALSE(drawing->setCurrentLayout(3));
    CHECK(plot(*drawing).shapes == CStringArray{"2,0"});
    CHECK(CString(drawing->getLayoutName(-1)).IsEmpty());

    // Paper space entities without a LAYOUT object still get a layout, under a default name.
    CHECK(layoutsOf(*openDxf({"ENTITIES|0|POINT|67|1"})) == CStringArray{"Model", "Layout1"});
}

TEST_CASE("a file that cannot be read gives a status and leaves the drawing as it was") {
    const std::string sound = dxfText({"ENTITIES|0|POINT|10|1"});
    // The damaged cases are a file that stops too early, a group code that is no number, a decimal
    // comma, a value that is not a number and one that is finite but far too large.
    const struct {
        std::string contents;
        int status;
    } cases[] = {
        {"", CDrawing::kUnsupportedFormat},
        {"AC1027" + std::string(100'000, '\0'), CDrawing::kUnsupportedFormat},
        {"(DWF V06.00)PK\3\4\n\n", CDrawing::kUnsupportedFormat},
        {sound.substr(0, sound.size() - 5), CDrawing::kDamaged},
        {dxfText({"ENTITIES|0|POINT|ten|1"}), CDrawing::kDamaged},
        {dxfText({"ENTITIES|0|POINT|10|1,5"}), CDrawing::kDamaged},
        {dxfText({"ENTITIES|0|POINT|10|nan"}), CDrawing::kDamaged},
        {dxfText({"ENTITIES|0|POINT|10|1e308"}), CDrawing::kDamaged},
    };
    const TempFolder folder;
    // This one drawing stays open through the failures, so the plot at the end can show that its
    // point is still there.
    const DrawingPtr drawing = openFile(folder.write("sound.dxf", sound));
    for (const auto& [contents, status] : cases) {
        CAPTURE(contents.substr(0, 60));
        const CString path = folder.write("bad.dxf", contents);
        CHECK(drawing->open(tq_A2U(path), 0) == status);
        CHECK(previewOf(path).empty());
    }
    CHECK(drawing->open(tq_A2U(folder.path("none.dxf")), 0) == CDrawing::kUnreadable);
    CHECK(drawing->open(nullptr, 0) == CDrawing::kUnreadable);
    CHECK(plot(*drawing).shapes == CStringArray{"1,0"});
}

TEST_CASE("a drawing damaged at random is refused or drawn, and never crashes") {
    const std::string sound = fileContents(samplePath("floor_plan.dxf"));
    const TempFolder folder;
    const DrawingPtr drawing(CDrawing::CreateDrawing(CDrawing::kDrawingFile));
    // The default seed is fixed, so a failing round happens again in the next run.
    std::minstd_rand random;
    std::map<int, int> statuses;
    for (int round = 0; round < 40; ++round) {
        std::string text = sound;
        // Round 0 changes one character and round 39 up to forty, so the damage grows from slight
        // to heavy.
        for (int change = 0; change <= round; ++change) {
            char& character = text[random() % text.size()];
            // Line ends are kept, so codes and values stay paired and the damage reaches further
            // than the splitting into lines.
            character = character == '\n' ? character : "0123456789"[random() % 10];
        }
        ++statuses[drawing->open(tq_A2U(folder.write("a.dxf", text)), 0)];
        // Drawn after a refusal as well, when the drawing holds what it had before, or nothing
        // yet.
        plot(*drawing, {.area = drawing->getLayoutArea(), .scale = 0.05});
    }
    // Both outcomes must occur, or the rounds would have tested just one of the two paths.
    CHECK(statuses[CDrawing::kOpened] > 0);
    CHECK(statuses[CDrawing::kDamaged] > 0);
}

TEST_CASE("opening reports rising progress and then hides it, also after a failure") {
    // Static because callbacks without captures and without a user pointer can reach nothing
    // local. They are cleared as they would keep their contents if the test ran again.
    static CStringArray events;
    static std::vector<double> percentages;
    events.clear();
    percentages.clear();
    DWG_SetProgressCallBackFuns2([](const char* text) { events.push_back(text); },
                                 [](double percent) { percentages.push_back(percent); },
                                 [] { events.push_back("hide"); });
    DWG_SetFileAboutFunc_2([](const wchar_t*, void*) { events.push_back("about"); }, nullptr);

    const DrawingPtr drawing = openFile(samplePath("floor_plan.dxf"));
    REQUIRE(percentages.size() > 2);
    CHECK(std::ranges::is_sorted(percentages));
    CHECK(percentages.back() == 100);

    drawing->open(L"none.dxf", 0);
    // The file's details are reported after the progress is hidden, and not at all for a file that
    // failed to open.
    CHECK(events == CStringArray{"floor_plan.dxf", "hide", "about", "none.dxf", "hide"});
}

TEST_CASE("a font is missing until it is beside the drawing or in a search directory") {
    const TempFolder drawings;
    const TempFolder fonts;
    drawings.write("beside.shx", "");
    const CString elsewhere = fonts.write("big.shx", "");
    // Code 3 names a font without its extension and code 4 one with a full path. The last style
    // names none, which must not count as missing.
    const CString path = drawings.write("a.dxf", dxfText({std::string("TABLES|0|STYLE|3|beside|4|") +
                                                          elsewhere.GetString() + "|0|STYLE|3|"}));
    openFile(path);
    // Opening the file a second time must not list the same font twice.
    openFile(path);
    CHECK(timesMissed(L"beside.shx") == 0);
    // The font exists at the path the style gives, yet it counts as missing, because that folder
    // is neither the drawing's nor a search directory.
    CHECK(timesMissed(L"big.shx") == 1);

    // A folder that does not exist comes first, to show that the search goes on to the next one.
    // The file must be opened again for the list to change.
    DWG_SetSearchDirectories("C:\\none;" + fonts.path());
    openFile(path);
    CHECK(timesMissed(L"big.shx") == 0);
}

TEST_CASE("a preview is a whole BMP file image, or there is none") {
    // One pixel of one bit, after two colours.
    const std::string header =
        "THUMBNAILIMAGE|90|52|310|28000000010000000100000001000100" + std::string(48, '0');
    const TempFolder folder;
    const auto preview = [&](const std::string& rest) {
        return previewOf(folder.write("a.dxf", dxfText({header + "|310|00000000ffFFFF00" + rest})));
    };

    const std::string image = preview("80000000");
    // The 14 bytes of the file header are put in front of the 52 stored ones.
    REQUIRE(image.size() == 66);
    BITMAPFILEHEADER file;
    std::memcpy(&file, image.data(), sizeof file);
    CHECK(image.starts_with("BM"));
    CHECK(size_t{file.bfSize} == image.size());
    // The pixels start at 14 + 40 + 8 = 62, and the row is four bytes long.
    CHECK(image.substr(file.bfOffBits) == std::string("\x80\0\0\0", 4));

    // Refused because two bytes of the promised 52 are missing; the next one because G is no hex
    // digit.
    CHECK(preview("8000").empty());
    CHECK(preview("8000000G").empty());
    CHECK(previewOf(folder.write("a.dxf", dxfText({"ENTITIES"}))).empty());
}

TEST_CASE("a linetype from a file can be given to a renamed layer, and loaded again") {
    const TempFolder folder;
    const CString path =
        folder.write("a.lin", ";; Comment\r\n*BROKEN,No pattern\r\n*FENCE,Posts, rails\r\n\r\n"
                              "A,30,-10,[\"X\",STANDARD,S=.1],-10\r\n*LAST");
    const DrawingPtr drawing = openDxf({"ENTITIES|0|LINE|8|Plot|11|100"});
    // BROKEN and LAST have no pattern line, and FEN is merely the beginning of a name.
    for (const char* name : {"BROKEN", "LAST", "FEN"})
        CHECK_FALSE(drawing->loadLinetype(path, name));
    CHECK_FALSE(drawing->loadLinetype(folder.path("none.lin"), "FENCE"));
    REQUIRE(drawing->loadLinetype(path, "fence"));

    drawing->updateLayers(
        [](int index, char* name, bool*, int16_t*, COLORREF*, char* linetype, void*) {
            // Index 0 is layer 0, so 1 is the layer that the line brought with it. The callback
            // changes it by writing into the buffers it is given.
            if (index == 1) {
                std::strcpy(name, "Garden");
                std::strcpy(linetype, "Fence");
            }
        },
        nullptr);
    CHECK(layersOf(*drawing).back() == "1 Garden on 7 FENCE");
    CHECK(linetypesOf(*drawing).back() == "FENCE: Posts, rails");
    // The pattern is a dash of 30 and two gaps of 10, with the lettering between them left out, so
    // it repeats after 50. The line from 0 to 100 shows dashes at 0 to 30 and 50 to 80.
    CHECK(plot(*drawing, {.area = {{0, 0}, {90, 90}, 90, 90}}).shapes ==
          CStringArray{"0,0-30,0", "50,0-80,0"});

    REQUIRE(drawing->loadLinetype(folder.write("b.lin", "*FENCE\na,60,-60"), "FENCE"));
    // Loading the name again replaces the definition, so the count stays at Continuous and FENCE.
    // The line then shows one dash of 60, and the gap covers the rest.
    CHECK(linetypesOf(*drawing).size() == 2);
    CHECK(plot(*drawing).shapes == CStringArray{"0,0-60,0"});
}

TEST_CASE("a plot-style table gives colours and widths, and a damaged one is refused") {
    const DrawingPtr reader(CDrawing::CreateDrawing(CDrawing::kPlotStyleReader));
    const auto entry = [&](int index) {
        int16_t colorIndex = 0;
        COLORREF color = 0;
        // Starts at -1 so that a width left unset shows up in the text.
        double millimetres = -1;
        reader->getPlotStyleEntry(index, &colorIndex, &color, &millimetres);
        return CString::Format("%d %06lX %.2f", colorIndex, color, millimetres);
    };
    // Before a table is loaded, entry 1 is plain red without a width. A COLORREF has red in its
    // lowest byte, hence 0000FF.
    CHECK(entry(1) == "1 0000FF 0.00");

    REQUIRE(reader->loadPlotStyleTable(samplePath("ink_pens.ctb")));
    CHECK(entry(0) == "0 000000 0.00");
    // The index is -1 where the table gives a colour of its own, and the entry's number otherwise.
    CHECK(entry(1) == "-1 989898 0.13");
    CHECK(entry(22) == "-1 002080 0.25");
    CHECK(entry(150) == "150 FF8000 0.25");
    CHECK(entry(255) == "255 FFFFFF 0.00");

    const std::string sound = fileContents(samplePath("ink_pens.ctb"));
    // Replaces one byte in a copy, so the sound contents serve for every case.
    const auto changed = [&](size_t position) { return std::string(sound).replace(position, 1, "\x7F"); };
    const TempFolder folder;
    // Cut short twice; then the signature, the size of the text and the packed text.
    for (const std::string& bytes :
         {sound.substr(0, 50), sound.substr(0, 500), changed(3), changed(55), changed(900)})
        CHECK_FALSE(reader->loadPlotStyleTable(folder.write("bad.ctb", bytes)));
    CHECK_FALSE(reader->loadPlotStyleTable(folder.path("none.ctb")));
    // After six refusals the table loaded first is still in use.
    CHECK(entry(1) == "-1 989898 0.13");
}
