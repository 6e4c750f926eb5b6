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

/// Calls `take(index, rule)` for each rule that the read takes, in index order.
void forEachStoredRule(const CRegKey& key, auto take) {
    for (int index = 0;; ++index) {
        if (auto rule = readRule(key, index))
            take(index, std::move(*rule));
        else if (index >= kLastSparseIndex)
            break;
    }
}

bool writeRule(const CRegKey& key, int index, const LayerOptionItem& rule) {
    const CString pattern = patternValueName(index), status = statusValueName(index);
    return (key.readString(pattern) == rule.pattern || key.writeString(pattern, rule.pattern)) &&
           (key.readBool(status) == rule.on || key.writeBool(status, rule.on));
}

void deleteRule(const CRegKey& key, int index) {
    key.deleteValue(patternValueName(index));
    key.deleteValue(statusValueName(index));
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
    // Without a key there are no rules, and the flag is off.
    if (!CRegKey::open(keyPath()) && options.items.empty() && !options.useForEach)
        return true;
    const CRegKey key = CRegKey::create(keyPath());
    std::vector<int> stored;
    forEachStoredRule(key, [&](int index, const LayerOptionItem&) { stored.push_back(index); });
    if (key.readBool(kUseForEach).value_or(false) != options.useForEach &&
        !key.writeBool(kUseForEach, options.useForEach))
        return false;
    const int count = static_cast<int>(options.items.size());
    for (int index = 0; index < count; ++index)
        if (!writeRule(key, index, options.items[index]))
            return false;
    // The next read is to end with these rules: without those that it took beyond them, and without one that
    // it would take behind them now that they have written over the incomplete rule that stopped it at 199 or
    // later.
    for (const int index : stored)
        if (index >= count)
            deleteRule(key, index);
    if (readRule(key, count))
        deleteRule(key, count);
    return true;
}

LayerOptions* readLayerOptionsFromRegistry() {
    const CRegKey key = CRegKey::open(keyPath());
    auto options = std::make_unique<LayerOptions>();
    options->useForEach = key.readBool(kUseForEach).value_or(false);
    forEachStoredRule(key, [&](int, LayerOptionItem rule) { options->items.push_back(std::move(rule)); });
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
