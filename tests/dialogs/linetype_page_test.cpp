#include "dialogs/linetype_headers.h"
#include "support/dialog_driver.h"
#include "support/fake_tqio.h"
#include "support/temp_folder.h"
#include "support/test.h"
#include "util/file_text.h"

#include <tqui/drawing_dialogs.h>
#include <tqui/system_info.h>

namespace {

enum Control {
    kList = 1067,
    kLoad = 1068,
    kScale = 1069,
    kPaperSpace = 1070,
    kLayerLinetypes = 1072,
    kFile = 1076,
    kPath = 1077,
    kAvailable = 1078,
    kSelectAll = 1080,
};

struct LinetypePage {
    LinetypePage() { drawing.linetypes = {{"Continuous", "Solid line"}}; }

    int run(const Script& script) {
        return runDialog([&] { return showLTypeManager(&drawing); }, script);
    }

    FakeDrawing drawing;
};

} // namespace

TEST_CASE("a linetype is a header with a pattern") {
    const std::pair<const char*, const char*> cases[] = {
        {";; Title\r\n\r\n*ONE,First\r\nA,1\r\n  *TWO,Second\r\na,2", "ONE=First|TWO=Second|"},
        {"*ONE,Dash, dot\nA,1\n*TWO\nA,1\n*THREE,,Third\nA,1", "ONE=Dash|TWO=|THREE=Third|"},
        {"*ONE\n ; Comment\n \t\nA,1\n*TWO\nA,1", "ONE=|TWO=|"},
        {"stray\n*ONE\nA,1\nA,2\n*NO PATTERN\n*TWO\nA,1", "ONE=|TWO=|"},
        {"*INDENTED\n A,1\n*INTERRUPTED\nstray\nA,1\n*,\nA,1\n*LAST", ""},
    };
    for (const auto& each : cases) {
        CString listed;
        for (const auto& [name, description] : parseLinetypeHeaders(splitTextLines(each.first)))
            listed += name + "=" + description + "|";
        CHECK(listed == each.second);
    }
}

TEST_CASE_FIXTURE(LinetypePage, "the linetype scale is edited with the user's decimal separator") {
    static const CString separator = std::string(1, TqUI::g_systemInfo.getDecimalSep());
    drawing.linetypeScale = 0.5;
    drawing.paperSpaceLinetypeScaling = true;
    CHECK(run([](Dialog& d) {
              CHECK(d.row(kList, 0) == CStringArray{"Continuous", "Solid line"});
              CHECK(d.text(kScale) == "0" + separator + "500000");
              CHECK_FALSE(d.isEnabled(kScale));
              d.check(kPaperSpace, false);
              d.type(kScale, "-2x" + separator + "25");
              d.press(VK_RETURN);
          }) == 1);
    CHECK(fakeTqIO().callsTo("set") ==
          CStringArray{"setLinetypeScale(2.25)", "setPaperSpaceLinetypeScaling(0)"});
    CHECK(fakeTqIO().callsTo("updateLayers").empty());
}

TEST_CASE_FIXTURE(LinetypePage, "a linetype scale that is no number keeps its page in front") {
    CHECK(run([](Dialog& d) {
              d.type(kScale, "");
              d.click(IDOK, messageBox("Parameter error!"));
              CHECK(d.hasFocus(kScale));
              d.check(kPaperSpace);
              runDialog([&] { d.selectPage(0); }, messageBox("Parameter error!"));
              CHECK(d.isVisible(kList));
              d.click(IDCANCEL);
          }) == 2);
    CHECK(fakeTqIO().callsTo("set").empty());
}

TEST_CASE_FIXTURE(LinetypePage, "a linetype scale that is not retyped is written back as it came") {
    for (const double scale : {1.0 / 3, 4e-7}) {
        drawing.linetypeScale = scale;
        CHECK(run([](Dialog& d) {
                  d.selectPage(0);
                  d.selectPage(1);
                  d.click(IDOK);
              }) == 1);
        CHECK(drawing.linetypeScale == scale);
    }
}

TEST_CASE_FIXTURE(LinetypePage, "loaded linetypes appear on both pages") {
    const TempFolder folder;
    const CString path = folder.write("a.lin", "*FENCE,Posts\nA,1\n*DOT,Dots\nA,0\n*BORDER\nA,2\n");
    const auto load = [&](Dialog& loader) {
        loader.click(kFile, chooseFile(path));
        CHECK(loader.text(kPath) == path);
        loader.click(kFile, chooseFile(folder.path("missing.lin")));
        CHECK(loader.row(kAvailable, 1) == CStringArray{"DOT", "Dots"});

        loader.click(kSelectAll);
        CHECK(loader.selection(kAvailable) == 0);
        loader.select(kAvailable, {});
        CHECK_FALSE(loader.isEnabled(IDOK));
        loader.select(kAvailable, {2, 0});
        loader.click(IDOK);
    };
    run([&](Dialog& d) {
        d.click(kLoad, pressButton(IDOK)); // Nothing to load, and no layer page yet.
        d.selectPage(0);
        d.selectPage(1);
        d.click(kLoad, load);
        CHECK(d.items(kList) == CStringArray{"Continuous", "FENCE", "BORDER"});
        CHECK(d.items(kLayerLinetypes) == CStringArray{"BORDER", "Continuous", "FENCE"});
        d.click(IDCANCEL);
    });
    CHECK(fakeTqIO().callsTo("loadLinetype") == CStringArray{"loadLinetype(\"" + path + "\", \"FENCE\")",
                                                             "loadLinetype(\"" + path + "\", \"BORDER\")"});
}
