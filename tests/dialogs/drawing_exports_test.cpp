/*
 * Calls the exported drawing functions on a fake drawing and checks the result codes, the calls
 * that reach the fake TqIO and the layer states left behind. The font settings are global, and the
 * first case relies on replacement being off when it starts.
 */
#include "settings/replace_font_settings.h"
#include "support/fake_tqio.h"
#include "support/test.h"

#include <tqui/drawing_dialogs.h>

TEST_CASE("replaceFont hands over the fonts that the settings allow") {
    FakeDrawing drawing;
    g_replaceFontSettings.smallFontFile = "small";
    g_replaceFontSettings.bigFontFile = "big";
    g_replaceFontSettings.trueTypeFont = "Arial";
    // The fonts are set but replacement is off, so the result is 4 and TqIO is not called.
    CHECK(replaceFont(&drawing) == 4);
    CHECK(fakeTqIO().calls.empty());

    g_replaceFontSettings.useReplaceFont = true;
    CHECK(replaceFont(&drawing) == 8);
    // Blanks the small and big font names and still hands over the TrueType font.
    g_replaceFontSettings.onlyUseTTF = true;
    CHECK(replaceFont(&drawing) == 8);
    CHECK(fakeTqIO().calls ==
          CStringArray{R"(setReplaceFonts("small", "big", "Arial"))", R"(setReplaceTTFont("Arial"))",
                       R"(setReplaceFonts("", "", "Arial"))", R"(setReplaceTTFont("Arial"))"});

    for (const char* operation : {"setReplaceFonts", "setReplaceTTFont"}) {
        // A failure in either of the two calls gives the same result, 5.
        fakeTqIO().throwFrom = operation;
        CHECK(replaceFont(&drawing) == 5);
    }
}

TEST_CASE("setLayerState follows the first item that names a layer, and the mode for the others") {
    // Names match whatever their case, so both wall items mean the layer "Walls", and the first
    // one turns it off.
    const LayerStateItem wallsOff{"walls", 0, false}, wallsOn{"WALLS", 0, true}, doorsOn{"Doors", 0, true};
    const LayerStateItem* const items[] = {&wallsOff, &wallsOn, nullptr, &doorsOn};
    // The mode decides for layers that no item names: 0 turns them off, 1 turns them on and 3
    // leaves them. With a count of 0 or below no item is read, so the mode applies to every layer.
    const struct {
        int count;
        int mode;
        const char* expected;
    } cases[] = {
        {4, 0, "Walls- Doors+ Wall- Grid- "}, {4, 1, "Walls- Doors+ Wall+ Grid+ "},
        {4, 2, "Walls- Doors+ + - "},         {4, 3, "Walls- Doors+ Wall+ Grid- "},
        {0, 1, "Walls+ Doors+ Wall+ Grid+ "}, {-1, 0, "Walls- Doors- Wall- Grid- "},
    };
    for (const auto& each : cases) {
        FakeDrawing drawing;
        // "Wall" is only the beginning of a listed name and must not match it.
        drawing.layers = {{"Walls", true}, {"Doors", false}, {"Wall", true}, {"Grid", false}};
        CHECK(setLayerState(&drawing, items, each.count, each.mode));
        CString states;
        for (const auto& layer : drawing.layers)
            states += layer.name + (layer.on ? "+ " : "- ");
        CHECK(states == each.expected);
    }
}

TEST_CASE("without a drawing the layer, summary and font exports show nothing") {
    // Otherwise the 4 for switched-off replacement could hide the check for a missing drawing.
    g_replaceFontSettings.useReplaceFont = true;
    CHECK(replaceFont(nullptr) == 2);
    CHECK(showLayerManager(nullptr) == 2);
    CHECK(showLTypeManager(nullptr) == 2);
    CHECK_FALSE(setLayerState(nullptr, nullptr, 0, 1));
    showSummaryInfo(nullptr); // A dialog that no script expects fails the test.
}
