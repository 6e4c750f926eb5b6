#include "conversion/layer_options.h"

#include "conversion/layer_pattern.h"

#include "settings/indexed_list.h"

#include <fx/registry.h>
#include <tqio/tqio.h>

#include <memory>

namespace {

constexpr char kParentKey[] = "Software\\Korvane\\Common";
constexpr char kKeyName[] = "LayerOptions";
constexpr char kUseForEach[] = "UseForEach";
/// Up to this index the stored rules may have gaps; from there on the first gap ends them.
constexpr int kLastSparseIndex = 199;

/// The rules that runLayerOptions is applying; null at all other times.
const LayerOptions* g_activeLayerOptions = nullptr;

CString keyPath() {
    return CString(kParentKey) + '\\' + kKeyName;
}

const ListLayout& ruleLayout() {
    static const ListField fields[] = {{.prefix = "layer_", .suffix = "", .kind = ListField::Kind::text},
                                       {.prefix = "status_", .suffix = "", .kind = ListField::Kind::flag}};
    static const ListLayout layout{fields, kLastSparseIndex};
    return layout;
}

void layerOptionsCallback(int, char* name, bool* on, int16_t*, COLORREF*, char*, void*) {
    for (const LayerOptionItem& rule : g_activeLayerOptions->items) {
        if (matchLayerPattern(rule.pattern.View(), name)) {
            *on = rule.on;
            return;
        }
    }
}

} // namespace

bool saveLayerOptionsToRegistry(const LayerOptions& options) {
    SharedKey key(keyPath());
    // Without a key there are no rules, and the flag is off.
    key.putBool(kUseForEach, options.useForEach, false);
    std::vector<ListEntry> entries;
    for (const LayerOptionItem& rule : options.items)
        entries.push_back({rule.pattern, DWORD{rule.on}});
    return writeIndexedList(key, ruleLayout(), entries);
}

LayerOptions readStoredLayerOptions() {
    const CRegKey key = CRegKey::open(keyPath());
    LayerOptions options;
    options.useForEach = key.readBool(kUseForEach).value_or(false);
    for (const ListEntry& entry : readIndexedList(key, ruleLayout()))
        options.items.push_back({std::get<CString>(entry[0]), std::get<DWORD>(entry[1]) != 0});
    return options;
}

LayerOptions* readLayerOptionsFromRegistry() {
    auto options = std::make_unique<LayerOptions>(readStoredLayerOptions());
    return options->items.empty() ? nullptr : options.release();
}

void deleteLayerOptions(LayerOptions* options) {
    delete options;
}

bool getLayerOptions(const LayerOptions* options, unsigned index, CString* pattern, bool* on) {
    if (!options || index >= options->items.size() || !pattern || !on)
        return false;
    *pattern = options->items[index].pattern;
    *on = options->items[index].on;
    return true;
}

bool useLayerOptions(const LayerOptions* options) {
    return options && options->useForEach;
}

void runLayerOptions(const LayerOptions* options, CDrawing* drawing) {
    if (!options || !drawing || options->items.empty())
        return;
    {
        const auto active = fx::scopedValue(g_activeLayerOptions, options);
        drawing->updateLayers(layerOptionsCallback, nullptr);
    }
    drawing->applyChanges();
}
