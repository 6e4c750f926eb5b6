/*
 * Measures how the time to switch off every layer in the layer manager grows with their number.
 */
#include "benchmark.h"

#include "resources/layer_manager_ids.h"
#include "support/dialog_driver.h"
#include "support/fake_tqio.h"

#include <tqui/drawing_dialogs.h>

#include <algorithm>
#include <stdexcept>

namespace {

void switchAllOff(int layerCount) {
    FakeDrawing drawing;
    drawing.linetypes = {{"Continuous", ""}};
    // The last field runs from 1 to 255 and starts over: index 254 gives 255, index 255 gives 1.
    for (int index = 0; index < layerCount; ++index)
        drawing.layers.push_back(
            {CString::Format("Layer %d", index), true, static_cast<int16_t>(index % 255 + 1)});

    runDialog([&] { return showLayerManager(&drawing); },
              [](Dialog& d) {
                  d.click(IDC_LAYER_PAGE_SELECT_ALL);
                  d.check(IDC_LAYER_PAGE_ON, false);
                  d.click(IDOK);
              });
    // Without this check, a dialog that changed nothing would pass as a fast one.
    if (std::ranges::any_of(drawing.layers, &FakeDrawing::Layer::on))
        throw std::runtime_error("a layer is still on");
}

double measureGrowth() {
    // Work in proportion to the layers gives about 10, quadratic work about 100. Filling the fake
    // drawing counts in both times.
    return bench::bestTime([] { switchAllOff(10'000); }) / bench::bestTime([] { switchAllOff(1'000); });
}

const bench::Benchmark growth("switching all layers off in the layer manager: 10,000 layers against 1,000",
                              bench::atMost(12), measureGrowth);

} // namespace
