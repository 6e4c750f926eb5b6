/*
 * Checks the plot-style settings in the registry and in their dialog. Saving and loading also set
 * the current style, whereas the dialog changes nothing but the values it is given, and those on
 * OK alone. Tests build a PlotStyleSettings with the fields that matter, run the dialog through
 * edit() and compare all fields at once with fieldsOf(). Pen sets edited from this dialog are
 * stored on their own and do not depend on how it is closed.
 */
#include "printing/test_pens.h"
#include "resources/pens_ids.h"
#include "support/dialog_driver.h"
#include "support/locales.h"
#include "support/test.h"

#include <tqui/plot_style.h>

#include <fx/registry.h>

#include <cmath>

namespace {

constexpr const char* kKey = "Software\\Host\\plot";

auto fieldsOf(const PlotStyleSettings& style) {
    // The binding has to name each member, so a member added to the struct stops the build here
    // until it is compared too. The tuple supplies the ==.
    const auto& [plotStyle, penSet, model, lineWeight, scale, mode, width, color, layouts] = style;
    return std::tuple(plotStyle, penSet, model, lineWeight, scale, mode, width, color, layouts);
}

bool edit(PlotStyleSettings& style, const Script& script, int flags = 1) {
    return runDialog(
        [&] {
            // The dialog gets a pointer to each value instead of the struct, so its results land
            // directly in the caller's style. Flags of 1 show all the controls, and 2 hides the
            // four for colour, background and minimum width.
            return showPlotStyleDialog(&style.usePlotStyle, &style.usePenSet, &style.modelSpaceOnly,
                                       &style.scaleLineWeight, &style.lineWeightScale, &style.colorMode,
                                       flags, &style.minPenWidth, &style.bkColor,
                                       &style.bkColorForAllLayouts);
        },
        script);
}

} // namespace

TEST_CASE("a plot style is stored value by value, and becomes the current one") {
    // No value equals its default, so one that was not stored or not loaded would be noticed.
    const PlotStyleSettings style{false, true, false, true, 2.5, 1, 0.25f, RGB(1, 2, 3), -2};
    CHECK(savePlotStyleToRegistry(kKey, &style));
    CHECK(fieldsOf(*currentPlotStyle()) == fieldsOf(style));
    const CRegKey key = CRegKey::open(kKey);
    const std::pair<const char*, DWORD> numbers[] = {
        {"UsePlotStyle", 0}, {"UsePenSet", 1},      {"ModelSpaceOnly", 0},        {"ScaleLineWeight", 1},
        {"ColorMode", 1},    {"BkColor", 0x030201}, {"BkColorForAllLayouts", -2},
    };
    for (const auto& [name, number] : numbers)
        CHECK(key.readDword(name) == number);
    CHECK(key.readDouble("LineWeightScale") == 2.5);
    CHECK(key.readFloat("MinPenWidth") == 0.25f);

    // Clears both the current style and the target, since loading has to fill the two of them.
    PlotStyleSettings loaded = *currentPlotStyle() = {};
    CHECK(loadPlotStyleDialogFromRegistry(kKey, &loaded));
    CHECK(fieldsOf(loaded) == fieldsOf(style));
    CHECK(fieldsOf(*currentPlotStyle()) == fieldsOf(style));
}

TEST_CASE("a plot style that is not stored is all black") {
    const auto defaults = fieldsOf({true, false, true, false, 1.0, 2, 0, 0xFFFFFF, -1});
    PlotStyleSettings style{.usePenSet = true, .colorMode = 1};
    // Without a key nothing is saved, and the current style stays untouched, as the colour mode of
    // 0 shows below.
    CHECK_FALSE(savePlotStyleToRegistry(nullptr, &style));
    // The load reports failure but still fills the target with the defaults, so a caller gets
    // usable values either way.
    CHECK_FALSE(loadPlotStyleDialogFromRegistry(kKey, &style));
    CHECK(fieldsOf(style) == defaults);
    CHECK(currentPlotStyle()->colorMode == 0);

    // Each number has the type that the other field or none would need, so both count as not
    // stored. The key exists, however, and that is enough for the load to succeed.
    CRegKey::create(kKey).writeDword("LineWeightScale", 3);
    CRegKey::create(kKey).writeDouble("MinPenWidth", 3);
    CHECK(loadPlotStyleDialogFromRegistry(kKey, &style));
    CHECK(fieldsOf(*currentPlotStyle()) == defaults);

    // A number that is no finite one counts as not stored too.
    for (const float unusable : {INFINITY, -INFINITY, NAN}) {
        CAPTURE(unusable);
        CRegKey::create(kKey).writeDouble("LineWeightScale", unusable);
        CRegKey::create(kKey).writeFloat("MinPenWidth", unusable);
        CHECK(loadPlotStyleDialogFromRegistry(kKey, &style));
        CHECK(fieldsOf(style) == defaults);
    }
}

TEST_CASE("the plot-style dialog hands its values back on OK only") {
    PlotStyleSettings style{.lineWeightScale = 0.5, .bkColorForAllLayouts = 1};
    const PlotStyleSettings before = style;
    const auto change = [](Dialog& d) {
        // The text is the same in the second run, which shows that the cancelled first run handed
        // nothing back.
        CHECK(d.text(IDC_PLOT_SCALE) == "0.5000");
        d.type(IDC_PLOT_SCALE, "2.5");
        d.click(IDC_PLOT_MODEL_SPACE_ONLY);
        d.click(IDC_PLOT_DEFAULT_LINE_WEIGHT);
        d.select(IDC_PLOT_COLOR_MODE, 1);
        d.click(IDC_PLOT_BACKGROUND, pickColor(3));
        d.click(IDC_PLOT_ALL_LAYOUTS);
        d.type(IDC_PLOT_MIN_WIDTH, "100.5");
        // 100.5 lies above the limit. The dialog stays open and puts the focus on the field at
        // fault, so the script can go on and correct it.
        d.click(IDOK, messageBox("Enter a number between 0 and 100."));
        CHECK(d.hasFocus(IDC_PLOT_MIN_WIDTH));
        d.type(IDC_PLOT_MIN_WIDTH, "0.25");
    };

    CHECK_FALSE(edit(style, [&](Dialog& d) {
        change(d);
        d.click(IDCANCEL);
    }));
    CHECK(fieldsOf(style) == fieldsOf(before));

    CHECK(edit(style, [&](Dialog& d) {
        change(d);
        d.click(IDOK);
    }));
    // The all-layouts box switches between 1 and 2, so the 1 given at the start comes back as 2.
    CHECK(fieldsOf(style) == fieldsOf({true, false, false, true, 2.5, 1, 0.25f, RGB(0, 255, 0), 2}));
    // OK does not make the style current. That happens on saving or loading.
    CHECK(fieldsOf(*currentPlotStyle()) == fieldsOf({}));
}

TEST_CASE("the plot style's numbers are shown with a point, and its scale takes the decimal separator too") {
    PlotStyleSettings style{.lineWeightScale = 0.5, .minPenWidth = 0.25f};
    CHECK(edit(style, [](Dialog& d) {
        CHECK(d.text(IDC_PLOT_SCALE) == "0.5000");
        CHECK(d.text(IDC_PLOT_MIN_WIDTH) == "0.25");
        d.type(IDC_PLOT_SCALE, withLocalSeparator("2.5"));
        // The minimum width takes a point in any locale, so 1,5 is refused, while the scale typed
        // in the line above is accepted with the local separator.
        d.type(IDC_PLOT_MIN_WIDTH, "1,5");
        d.click(IDOK, messageBox("Enter a number."));
        d.type(IDC_PLOT_MIN_WIDTH, "1.5");
        d.click(IDOK);
    }));
    CHECK(style.lineWeightScale == 2.5);
    CHECK(style.minPenWidth == 1.5f);
}

TEST_CASE("the plot style's numbers come back as they came unless they are retyped") {
    PlotStyleSettings style{.lineWeightScale = 1.0 / 3, .minPenWidth = 1.0f / 3};
    CHECK(edit(style, pressButton(IDOK)));
    // Exact equality shows that the values are not read back from the fields, where a third would
    // have lost its further digits.
    CHECK(style.lineWeightScale == 1.0 / 3);
    CHECK(style.minPenWidth == 1.0f / 3);
}

TEST_CASE("an unusable line-weight scale becomes 1, typed or handed in") {
    for (const auto& [text, scale] :
         {std::pair{"0", 1.0}, {"abc", 1.0}, {"1e999", 1.0}, {"0.0001", 0.0001}}) {
        // Starting from 3 tells a scale that was set to 1 apart from one that was merely left
        // alone.
        PlotStyleSettings style{.lineWeightScale = 3};
        edit(style, [&](Dialog& d) {
            d.paste(IDC_PLOT_SCALE, text);
            d.click(IDOK);
        });
        CHECK(style.lineWeightScale == scale);
    }
    for (const double unusable : {double{INFINITY}, double{-INFINITY}, double{NAN}}) {
        CAPTURE(unusable);
        PlotStyleSettings style{.lineWeightScale = unusable};
        // Nothing is typed here. A scale that is not finite is replaced on the way through,
        // although an untouched number is otherwise handed back as it came.
        CHECK(edit(style, pressButton(IDOK)));
        CHECK(style.lineWeightScale == 1.0);
    }
}

TEST_CASE("the plot-style dialog keeps the values that it hides") {
    PlotStyleSettings style{
        .colorMode = 1, .minPenWidth = 100, .bkColor = 0x010203, .bkColorForAllLayouts = -2};
    const PlotStyleSettings before = style;
    const auto confirm = [](Dialog& d) {
        for (const int id :
             {IDC_PLOT_COLOR_MODE, IDC_PLOT_MIN_WIDTH, IDC_PLOT_BACKGROUND, IDC_PLOT_ALL_LAYOUTS})
            CHECK_FALSE(d.isVisible(id));
        d.click(IDOK);
    };
    CHECK(edit(style, confirm, 2));
    CHECK(fieldsOf(style) == fieldsOf(before));
}

TEST_CASE("the pen set and the default line weight exclude each other") {
    PlotStyleSettings style{.usePlotStyle = false, .usePenSet = true, .scaleLineWeight = true};
    edit(style, [](Dialog& d) {
        // Both options are on in the given style, and the pen set wins: the line weight is shown
        // as off, and its scale is disabled.
        CHECK_FALSE(d.isChecked(IDC_PLOT_DEFAULT_LINE_WEIGHT));
        CHECK_FALSE(d.isEnabled(IDC_PLOT_SCALE));
        // Editing pens needs the plot style and the pen set together. Here the plot style is still
        // off, and after the click on the line weight it is the pen set that is off.
        CHECK_FALSE(d.isEnabled(IDC_PLOT_EDIT_PENS));
        d.click(IDC_PLOT_USE_STYLE);
        CHECK(d.isEnabled(IDC_PLOT_EDIT_PENS));
        d.click(IDC_PLOT_DEFAULT_LINE_WEIGHT);
        CHECK_FALSE(d.isChecked(IDC_PLOT_USE_PEN_SET));
        CHECK_FALSE(d.isEnabled(IDC_PLOT_EDIT_PENS));
        d.click(IDC_PLOT_USE_PEN_SET);
        d.click(IDOK);
    });
    CHECK(fieldsOf(style) == fieldsOf({.usePenSet = true}));
}

TEST_CASE("the background keeps a true colour until it is changed or all is black") {
    PlotStyleSettings style{.bkColor = RGB(250, 1, 2), .bkColorForAllLayouts = 2};
    edit(style, [](Dialog& d) {
        // Confirming the colour choice without picking a colour must not round the true colour to
        // a palette entry.
        d.click(IDC_PLOT_BACKGROUND, pressButton(IDOK));
        d.click(IDOK);
    });
    CHECK(fieldsOf(style) == fieldsOf({.bkColor = RGB(250, 1, 2), .bkColorForAllLayouts = 2}));

    edit(style, [](Dialog& d) {
        d.select(IDC_PLOT_COLOR_MODE, 2);
        CHECK_FALSE(d.isEnabled(IDC_PLOT_BACKGROUND));
        // Choosing mode 2 has already set the background to white, and going back to mode 0 does
        // not restore the earlier colour.
        d.select(IDC_PLOT_COLOR_MODE, 0);
        d.click(IDC_PLOT_ALL_LAYOUTS);
        d.click(IDOK);
    });
    CHECK(fieldsOf(style) == fieldsOf({.bkColor = 0xFFFFFF, .bkColorForAllLayouts = 1}));
}

TEST_CASE("pens edited from the plot-style dialog stay saved when it is closed") {
    PlotStyleSettings style{.usePenSet = true};
    edit(style, [](Dialog& d) {
        // No set is stored yet, so the dialog shows "None". The pen editor's OK creates "Default",
        // and the name is refreshed as soon as the editor closes.
        CHECK(d.text(IDC_PLOT_PEN_SET_NAME) == "\"None\"");
        d.click(IDC_PLOT_EDIT_PENS, [](Dialog& pens) {
            typeWidth(pens, 1, "0.5");
            pens.click(IDOK);
        });
        CHECK(d.text(IDC_PLOT_PEN_SET_NAME) == "\"Default\"");
        // Cancel gives up the plot style's own changes. The pen set was stored by the inner dialog
        // and stays.
        d.click(IDCANCEL);
    });
    CHECK(storedSets() == CStringArray{"Default"});
    CHECK(storedWidth("Default") == 0.5);
}
