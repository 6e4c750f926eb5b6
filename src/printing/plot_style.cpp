/*
 * Keeps a plot style under one registry key and mirrors the last one loaded or saved in
 * g_currentPlotStyle. Reading and writing walk the same tables of value names and members, so the
 * two cannot drift apart for the fields listed there. The shared record changes here only after a
 * load from an existing key or a save that succeeded.
 */
#include "printing/plot_style.h"

#include "settings/shared_store.h"

#include <fx/registry.h>
#include <tqio/dwg_export.h>

#include <tuple>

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
    // A value that is missing keeps the member's starting value, which for the colour mode is
    // kBlackOnWhite.
    PlotStyleSettings style{.colorMode = kBlackOnWhite};
    for (const auto& [name, member] : kSwitches)
        style.*member = key.readBool(name).value_or(style.*member);
    // Registry DWORDs are unsigned; the cast brings a negative choice back: -1 is stored as
    // 0xFFFFFFFF and read as -1.
    for (const auto& [name, member] : kChoices)
        style.*member = static_cast<int32_t>(key.readDword(name).value_or(style.*member));
    style.bkColor = key.readDword(kBkColor).value_or(style.bkColor);
    style.lineWeightScale = key.readDouble(kLineWeightScale).value_or(style.lineWeightScale);
    style.minPenWidth = key.readFloat(kMinPenWidth).value_or(style.minPenWidth);
    return style;
}

void writeStyle(SharedKey& key, const PlotStyleSettings& style) {
    for (const auto& [name, member] : kSwitches)
        key.putBool(name, style.*member);
    for (const auto& [name, member] : kChoices)
        key.putDword(name, style.*member);
    key.putDword(kBkColor, style.bkColor);
    key.putDouble(kLineWeightScale, style.lineWeightScale);
    key.putFloat(kMinPenWidth, style.minPenWidth);
}

} // namespace

bool loadPlotStyleDialogFromRegistry(const char* key, PlotStyleSettings* style) {
    if (!style)
        return false;
    const CRegKey stored = CRegKey::open(key);
    *style = readStyle(stored);
    // Without the key the caller still has a full set of defaults, but g_currentPlotStyle keeps
    // its record.
    if (!stored)
        return false;
    g_currentPlotStyle = *style;
    return true;
}

bool savePlotStyleToRegistry(const char* key, const PlotStyleSettings* style) {
    if (!key || !style)
        return false;
    SharedKey stored(key);
    writeStyle(stored, *style);
    if (!stored.succeeded())
        return false;
    g_currentPlotStyle = *style;
    return true;
}

bool operator==(const PlotStyleSettings& left, const PlotStyleSettings& right) {
    // A new field has to be added here as well as to readStyle and writeStyle, or two styles that
    // differ in it compare as equal.
    const auto fields = [](const PlotStyleSettings& style) {
        return std::tuple(style.usePlotStyle, style.usePenSet, style.modelSpaceOnly, style.scaleLineWeight,
                          style.lineWeightScale, style.colorMode, style.minPenWidth, style.bkColor,
                          style.bkColorForAllLayouts);
    };
    return fields(left) == fields(right);
}

PlotStyleSettings* currentPlotStyle() {
    return &g_currentPlotStyle;
}
