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
};

/// Makes the stored rules read as these, at the indices from 0. Other applications share the key, so only the
/// values that read otherwise are written, and of the stored rules only those that the read takes beyond
/// these are removed: an incomplete one stays unless these reach its index, and so does every other value.
/// After a failure the rules may be partly written.
bool saveLayerOptionsToRegistry(const LayerOptions& options);
