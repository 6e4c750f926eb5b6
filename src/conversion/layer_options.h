#pragma once

#include <tqui/layer_options.h>

#include <vector>

struct LayerOptionItem {
    CString pattern;
    /// The state that a matching layer gets.
    bool on = true;

    friend bool operator==(const LayerOptionItem&, const LayerOptionItem&) = default;
};

struct LayerOptions {
    /// The first that matches a layer decides.
    std::vector<LayerOptionItem> items;
    bool useForEach = false;

    friend bool operator==(const LayerOptions&, const LayerOptions&) = default;
};

/// The stored flag and rules, also when there is no rule.
LayerOptions readStoredLayerOptions();
/// Makes the stored rules and flag read as these, by the rule of indexed_list.h. After a failure the rules
/// may be partly written.
bool saveLayerOptionsToRegistry(const LayerOptions& options);
