#include "support/test.h"

#include <tqui/plot_style.h>

#include <fx/registry.h>

namespace {

constexpr const char* kKey = "Software\\Host\\plot";

auto fieldsOf(const PlotStyleSettings& style) {
    const auto& [plotStyle, penSet, model, lineWeight, scale, mode, width, color, layouts] = style;
    return std::tuple(plotStyle, penSet, model, lineWeight, scale, mode, width, color, layouts);
}

} // namespace

TEST_CASE("a plot style is stored value by value, and becomes the current one") {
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

    PlotStyleSettings loaded = *currentPlotStyle() = {};
    CHECK(loadPlotStyleDialogFromRegistry(kKey, &loaded));
    CHECK(fieldsOf(loaded) == fieldsOf(style));
    CHECK(fieldsOf(*currentPlotStyle()) == fieldsOf(style));
}

TEST_CASE("a plot style that is not stored is all black") {
    const auto defaults = fieldsOf({true, false, true, false, 1.0, 2, 0, 0xFFFFFF, -1});
    PlotStyleSettings style{.usePenSet = true, .colorMode = 1};
    CHECK_FALSE(savePlotStyleToRegistry(nullptr, &style));
    CHECK_FALSE(loadPlotStyleDialogFromRegistry(kKey, &style));
    CHECK(fieldsOf(style) == defaults);
    CHECK(currentPlotStyle()->colorMode == 0);

    CRegKey::create(kKey).writeDword("LineWeightScale", 3);
    CRegKey::create(kKey).writeDouble("MinPenWidth", 3);
    CHECK(loadPlotStyleDialogFromRegistry(kKey, &style));
    CHECK(fieldsOf(*currentPlotStyle()) == defaults);
}
