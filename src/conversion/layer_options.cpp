#include "conversion/layer_options.h"

#include "conversion/layer_pattern.h"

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

CString patternValueName(int index) {
    return CString::Format("layer_%d", index);
}

CString statusValueName(int index) {
    return CString::Format("status_%d", index);
}

std::optional<LayerOptionItem> readRule(const CRegKey& key, int index) {
    const auto pattern = key.readString(patternValueName(index));
    const auto on = pattern ? key.readBool(statusValueName(index)) : std::nullopt;
    return on ? std::optional(LayerOptionItem{*pattern, *on}) : std::nullopt;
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
    CRegKey::openForWriting(kParentKey).deleteSubkey(kKeyName);
    const CRegKey key = CRegKey::create(keyPath());
    if (!key.writeBool(kUseForEach, options.useForEach))
        return false;
    for (int index = 0; const auto& [pattern, on] : options.items) {
        if (!key.writeString(patternValueName(index), pattern) || !key.writeBool(statusValueName(index), on))
            return false;
        ++index;
    }
    return true;
}

LayerOptions* readLayerOptionsFromRegistry() {
    const CRegKey key = CRegKey::open(keyPath());
    auto options = std::make_unique<LayerOptions>();
    options->useForEach = key.readBool(kUseForEach).value_or(false);
    for (int index = 0;; ++index) {
        if (auto rule = readRule(key, index))
            options->items.push_back(std::move(*rule));
        else if (index >= kLastSparseIndex)
            break;
    }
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
