#include "support/dialog_driver.h"
#include "support/fake_tqio.h"
#include "support/leaks.h"
#include "support/test.h"

#include <tqui/color.h>
#include <tqui/drawing_dialogs.h>
#include <tqui/language.h>

#include <commctrl.h>

namespace {

enum Control {
    kList = 1057,
    kName = 1060,
    kColorName = 1063,
    kColorButton = 1064,
    kPatch = 1065,
    kOn = 1066,
    kLinetype = 1072,
    kInverse = 1363,
    kSelectAll = 1364,
};

struct Manager {
    Manager() {
        drawing.layers = {{"0"}, {"Walls", true, 1, "DASH"}, {"Doors", false, 30, "DASH DOT"}};
        drawing.linetypes = {{"DASH DOT", ""}, {"DASH", ""}, {"Continuous", ""}};
    }

    int run(const Script& script) {
        return runDialog([&] { return showLayerManager(&drawing); }, script);
    }

    /// "name on|off colour linetype" for each layer of the drawing.
    CStringArray layers() const {
        CStringArray texts;
        for (const auto& layer : drawing.layers)
            texts.push_back(layer.name +
                            CString::Format(" %s %d ", layer.on ? "on" : "off", layer.colorIndex) +
                            layer.linetype);
        return texts;
    }

    FakeDrawing drawing;
};

/// Picks one of the colours 0 to 9.
Script pickColor(int index) {
    return [index](Dialog& picker) {
        picker.click(1012 + index);
        picker.click(IDOK);
    };
}

Script duplicateMessage() {
    return messageBox("There has duplicate layer name!");
}

/// What a push button's mnemonic does on Windows: the command arrives, and the focus stays where it is.
void pressMnemonic(Dialog& d, int id) {
    SendMessageA(GetParent(d.item(id)), WM_COMMAND, id, reinterpret_cast<LPARAM>(d.item(id)));
    d.settle();
}

void typeLabel(Dialog& d, int row, const char* text) {
    d.select(kList, row);
    SendMessageA(d.item(kList), LVM_EDITLABELA, row, 0);
    d.type(text);
}

} // namespace

TEST_CASE_FIXTURE(Manager, "the layer details follow the selection") {
    run([](Dialog& d) {
        CHECK(d.row(kList, 1) == CStringArray{"Walls", "On", "Red", "DASH"});
        CHECK(d.row(kList, 2) == CStringArray{"Doors", "Off", "Color 30", "DASH DOT"});
        for (const int id : {kName, kLinetype, kColorButton, kPatch, kOn})
            CHECK_FALSE(d.isEnabled(id));

        d.select(kList, 0);
        CHECK_FALSE(d.isEnabled(kName));
        CHECK(d.isEnabled(kOn));

        d.select(kList, {1, 2});
        CHECK_FALSE(d.isEnabled(kName));
        CHECK(d.text(kLinetype) == "DASH DOT");
        CHECK_FALSE(d.isChecked(kOn));

        // The row that the details showed leaves the selection.
        ListView_SetItemState(d.item(kList), 2, 0, LVIS_SELECTED);
        d.settle();
        CHECK(d.isEnabled(kName));
        CHECK(d.text(kName) == "Walls");
        CHECK(d.text(kLinetype) == "DASH");
        CHECK(d.text(kColorName) == "Red");
        CHECK(d.pixel(kPatch, {5, 5}) == RGB(255, 0, 0));
        CHECK(d.isChecked(kOn));

        d.selectPage(1);
        d.selectPage(0);
        CHECK(d.selection(kList) == -1);
        CHECK_FALSE(d.isEnabled(kOn));
        d.click(IDCANCEL);
    });
}

TEST_CASE_FIXTURE(Manager, "the layer manager's own buttons speak the loaded language") {
    const std::string_view language = "OkCaption=Gut\nCancelCaption=Abbrechen";
    InitLanguageBufferDLL(language.data(), language.size());
    for (const auto& show : {showLayerManager, showLTypeManager})
        CHECK(runDialog([&] { return show(&drawing); },
                        [](Dialog& d) {
                            CHECK(d.text(IDOK) == "Gut");
                            CHECK(d.text(IDCANCEL) == "Abbrechen");
                            d.click(IDCANCEL);
                        }) == TqUI::kCancelled);
}

TEST_CASE_FIXTURE(Manager, "a layer's linetype is not taken for one that begins alike") {
    drawing.layers[1].linetype = "DAS";
    run([](Dialog& d) {
        d.select(kList, 1);
        CHECK(d.selection(kLinetype) == -1);
        d.click(IDCANCEL);
    });
}

TEST_CASE_FIXTURE(Manager, "the layer details change every selected row, and only OK writes them") {
    const auto edit = [](Dialog& d) {
        d.select(kList, 1);
        d.click(kInverse);
        CHECK(d.text(kName) == "Doors");
        d.check(kOn);
        d.click(kColorButton, pickColor(3));
        d.click(kSelectAll);
        d.click(kColorButton, pickColor(3)); // The colour on show, which counts as no choice.
        d.select(kLinetype, 1);
    };
    CHECK(run([&](Dialog& d) {
              edit(d);
              d.click(IDCANCEL);
          }) == 2);
    CHECK(fakeTqIO().callsTo("updateLayers").empty());

    CHECK(run([&](Dialog& d) {
              edit(d);
              d.click(IDOK);
          }) == 1);
    CHECK(layers() == CStringArray{"0 on 3 DASH", "Walls on 1 DASH", "Doors on 3 DASH"});
    CHECK(drawing.layers[2].color == GetColorIndex(3));
    CHECK(fakeTqIO().callsTo("setLinetypeScale").empty());
}

TEST_CASE_FIXTURE(Manager, "a click on a layer's cell changes that row alone and selects it") {
    run([](Dialog& d) {
        d.select(kList, {0, 1});
        d.clickAt(kList, d.cellPoint(kList, 2, 1));
        CHECK(d.text(kName) == "Doors");
        CHECK(d.isChecked(kOn));

        d.clickAt(kList, d.cellPoint(kList, 1, 2), pickColor(0));
        CHECK(d.text(kColorName) == "White");
        d.click(kPatch, pressButton(IDCANCEL));

        d.clickAt(kList, d.cellPoint(kList, 2, 1) + CPoint(0, 60));
        d.click(IDOK);
    });
    CHECK(layers() == CStringArray{"0 on 7 Continuous", "Walls on 7 DASH", "Doors on 30 DASH DOT"});
}

TEST_CASE_FIXTURE(Manager, "a typed layer name is applied however the edit is left") {
    const Script ways[] = {
        [](Dialog& d) { d.press(VK_RETURN); },
        [](Dialog& d) { d.press(VK_TAB); },
        [](Dialog& d) { d.clickAt(kList, d.cellPoint(kList, 2, 0)); },
        [](Dialog& d) { d.selectPage(1); },
        [](Dialog& d) { pressMnemonic(d, kInverse); },
        [](Dialog&) {},
    };
    for (int count = 0; const Script& leave : ways) {
        const CString name = CString::Format("Name %d", ++count);
        CHECK(run([&](Dialog& d) {
                  d.select(kList, 1);
                  d.type(kName, name);
                  leave(d);
                  REQUIRE(d.isOpen());
                  d.click(IDOK);
              }) == 1);
        CHECK(drawing.layers[1].name == name);
        CHECK(drawing.layers[2].name == "Doors");
    }
}

TEST_CASE_FIXTURE(Manager, "an empty layer name is ignored and a duplicate refused, once") {
    CHECK(run([](Dialog& d) {
              d.select(kList, 1);
              d.type(kName, "");
              d.press(VK_RETURN);
              d.type(kName, "DOORS");
              d.press(VK_RETURN, duplicateMessage());
              CHECK(d.items(kList) == CStringArray{"0", "Walls", "Doors"});

              d.type(kName, "WALLS");
              d.press(VK_RETURN);
              CHECK(d.items(kList)[1] == "WALLS");

              d.type(kName, "doors");
              d.press(VK_ESCAPE);
          }) == 2);
}

TEST_CASE_FIXTURE(Manager, "layers are renamed in the list by the same rules") {
    run([](Dialog& d) {
        typeLabel(d, 0, "Base");
        d.press(VK_RETURN);
        typeLabel(d, 2, "walls");
        d.press(VK_RETURN, duplicateMessage());
        typeLabel(d, 2, "Gates");
        d.press(VK_ESCAPE);
        typeLabel(d, 1, "Partitions");
        d.press(VK_RETURN);
        CHECK(d.items(kList) == CStringArray{"0", "Partitions", "Doors"});
        CHECK(d.text(kName) == "Partitions");
        typeLabel(d, 2, "Gates");
        d.clickAt(kList, d.cellPoint(kList, 1, 0));
        CHECK(d.items(kList)[2] == "Gates");
        CHECK(d.text(kName) == "Partitions");
        d.press(VK_RETURN);
    });
    CHECK(drawing.layers[1].name == "Partitions");
}

TEST_CASE_FIXTURE(Manager, "long names fit the drawing's buffers, and colours outside the table come back") {
    const CString longName = std::string(400, 'n');
    drawing.layers = {
        {longName, true, 256, std::string(2000, 't'), RGB(1, 2, 3)}, {"B", true, -2}, {"C", true, 999}};
    run([](Dialog& d) {
        d.select(kList, 0);
        CHECK(d.text(kColorName) == "Color 256");
        d.focus(kName);
        d.click(kColorButton, pressButton(IDCANCEL));
        d.select(kList, 1);
        d.paste(kName, std::string(2000, 'b').c_str());
        d.clickAt(kList, d.cellPoint(kList, 2, 2), pickColor(5));
        d.click(IDOK);
    });
    CHECK(layers() == CStringArray{longName + " on 256 " + std::string(511, 't').c_str(),
                                   std::string(511, 'b') + " on -2 Continuous", "C on 5 Continuous"});
    CHECK(drawing.layers[0].color == RGB(1, 2, 3));
}

TEST_CASE_FIXTURE(Manager,
                  "a drawing that names its layers out of order, twice or before the first cannot upset "
                  "the manager") {
    // Each layer's own row, as the list inserts them, unless it names the same row as another.
    const std::pair<std::vector<int>, bool> orders[] = {
        {{5, 0}, true},
        {{-1, 0}, true},
        {{1, 0, 1}, false},
    };
    for (const auto& [indices, eachHasItsRow] : orders) {
        CAPTURE(indices);
        drawing.layers = {{"A", true, 300}, {"B", false, -4}, {"C", true, 999}};
        drawing.layerIndices = indices;
        const CStringArray before = layers();
        CHECK(run([](Dialog& d) {
                  for (int row = 0; row < static_cast<int>(d.items(kList).size()); ++row) {
                      d.select(kList, row);
                      CHECK(d.text(kColorName) == d.row(kList, row)[2]);
                  }
                  d.click(kSelectAll);
                  d.click(IDOK);
              }) == TqUI::kOk);
        if (eachHasItsRow)
            CHECK(layers() == before);
    }
}

TEST_CASE_FIXTURE(Manager, "the layer manager releases its images") {
    CHECK(leakedGdiObjects([&] { run(pressButton(IDCANCEL)); }) == 0);
}
