/*
 * Draws the current layout entity by entity. Each path is flattened in world coordinates,
 * projected, moved to the screen and then filled or stroked by one Plotter, which carries the pen
 * over from one entity to the next. Colour, linetype and weight come from the entity where it has
 * its own and otherwise from its layer.
 */
#include "renderer.h"

#include "colors.h"
#include "pen_table.h"
#include "plotter.h"

namespace tqio {

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr BYTE kMidGrey = 128;

struct Pen {
    uint8_t colorIndex;
    COLORREF color = 0;
    double width = 0;
};

Pen penOf(const Entity& entity, const Layer& layer, const RenderOptions& options, CDwgExport& device) {
    Pen pen{entity.colorIndex.value_or(layer.colorIndex)};
    if (options.usePens) {
        // The width has to be looked up first, since the next line replaces the index with the
        // colour that the pen draws in.
        pen.width = g_penTable.widthOf(pen.colorIndex);
        pen.colorIndex = g_penTable.pens[pen.colorIndex].colorIndex;
    } else {
        // A weight of 0.254 mm is 0.01 inches, which at a resolution of 300 and a scale of 2 gives
        // a width of 6.
        const double inches = entity.millimetres.value_or(layer.millimetres) / kMillimetresPerInch;
        pen.width = inches * device.resolution * options.lineWeightScale;
    }
    // A fill is outlined with the pen, which must not make it grow.
    if (entity.filled || !(pen.width > 0))
        pen.width = 0;

    // On a light background the foreground colour turns black. With pens in use, the test applies
    // to the pen's colour and not to the entity's.
    const bool black = pen.colorIndex == kForegroundColor && greyLevel(device.backgroundColor()) >= kMidGrey;
    pen.color = black ? RGB(0, 0, 0) : colorOfIndex(pen.colorIndex);
    // A device in the same mode maps the colour itself.
    if (device.colorMode != options.colorMode)
        pen.color = applyColorMode(pen.color, options.colorMode);
    return pen;
}

} // namespace

Projection projectionOf(const Model& model) {
    return Projection(model.currentLayout == 0 ? model.direction : ViewDirection());
}

void render(const Model& model, const View& view, const RenderOptions& options, CDwgExport& device) {
    const Projection projection = projectionOf(model);
    const bool canFill = device.canFill() && !device.fillsDisabled;
    Plotter plotter(device, view.size);

    for (const Entity& entity : model.layouts[model.currentLayout].entities) {
        const Layer& layer = model.layers[entity.layer];
        const Linetype& linetype = model.linetypes[entity.linetype.value_or(layer.linetype)];
        const Pen pen = penOf(entity, layer, options, device);
        // The device is not asked about entities on a layer that is off. One that it declines gets
        // no endEntity either.
        if (!layer.on || !device.beginEntity(entity.type, layer.name, entity.handle, pen.color, linetype.name,
                                             0, 0, 0, 0, 1))
            continue;

        std::vector<Point> path;
        for (const WorldPoint& point : flatten(entity, view.scale))
            path.push_back(view.toScreen(projection.project(point)));
        // A copy, as other entities share the linetype. Scaling by a positive factor keeps dashes
        // and gaps apart: 0.5 units at linetype scales of 1 and 2 and 20 pixels to a unit become
        // 20 pixels.
        std::vector<double> pattern = linetype.pattern;
        for (double& piece : pattern)
            piece *= std::abs(model.linetypeScale * entity.linetypeScale) * view.scale;

        plotter.setPen(pen.color, pen.colorIndex, pen.width);
        if (entity.filled && canFill)
            plotter.fill(std::move(path));
        else
            plotter.stroke(path, pattern);
        device.endEntity();
    }
}

} // namespace tqio
