#include "printing/plot_style.h"

#include <fx/registry.h>
#include <tqio/dwg_export.h>

namespace {

template <class Value>
struct Field {
    const char* name;
    Value PlotStyleSettings::*member;
};

constexpr Field<bool> kSwitches[] = {
    {"UsePlotStyle", &PlotStyleSettings::usePlotStyle},
    {"UsePenSet", &PlotStyleSettings::usePenSet},
    {"ModelSpaceOnly", &PlotStyleSettings::modelSpaceOnly},
    {"ScaleLineWeight", &PlotStyleSettings::scaleLineWeight},
};
constexpr Field<int32_t> kChoices[] = {
    {"ColorMode", &PlotStyleSettings::colorMode},
    {"BkColorForAllLayouts", &PlotStyleSettings::bkColorForAllLayouts},
};
constexpr const char* kBkColor = "BkColor";
constexpr const char* kLineWeightScale = "LineWeightScale";
constexpr const char* kMinPenWidth = "MinPenWidth";

PlotStyleSettings readStyle(const CRegKey& key) {
    PlotStyleSettings style{.colorMode = kBlackOnWhite};
    for (const auto& [name, member] : kSwitches)
        style.*member = key.readBool(name).value_or(style.*member);
    for (const auto& [name, member] : kChoices)
        style.*member = static_cast<int32_t>(key.readDword(name).value_or(style.*member));
    style.bkColor = key.readDword(kBkColor).value_or(style.bkColor);
    style.lineWeightScale = key.readDouble(kLineWeightScale).value_or(style.lineWeightScale);
    style.minPenWidth = key.readFloat(kMinPenWidth).value_or(style.minPenWidth);
    return style;
}

void writeStyle(const CRegKey& key, const PlotStyleSettings& style) {
    for (const auto& [name, member] : kSwitches)
        key.writeBool(name, style.*member);
    for (const auto& [name, member] : kChoices)
        key.writeDword(name, style.*member);
    key.writeDword(kBkColor, style.bkColor);
    key.writeDouble(kLineWeightScale, style.lineWeightScale);
    key.writeFloat(kMinPenWidth, style.minPenWidth);
}

} // namespace

bool loadPlotStyleDialogFromRegistry(const char* key, PlotStyleSettings* style) {
    if (!style)
        return false;
    const CRegKey stored = CRegKey::open(key);
    *style = readStyle(stored);
    if (!stored)
        return false;
    g_currentPlotStyle = *style;
    return true;
}

bool savePlotStyleToRegistry(const char* key, const PlotStyleSettings* style) {
    if (!style)
        return false;
    const CRegKey stored = CRegKey::create(key);
    if (!stored)
        return false;
    writeStyle(stored, *style);
    g_currentPlotStyle = *style;
    return true;
}

PlotStyleSettings* currentPlotStyle() {
    return &g_currentPlotStyle;
}
