#pragma once

#include <tqui/layer_options.h>

#include <vector>

struct LayerOptionItem {
    CString pattern;
    /// The state that a matching layer gets.
    bool on = true;
};

struct LayerOptions {
    /// The first that matches a layer decides.
    std::vector<LayerOptionItem> items;
    bool useForEach = false;
};

/// Replaces the stored rules. After a failure they may be partly written or gone.
bool saveLayerOptionsToRegistry(const LayerOptions& options);
