// The one implementation of CDrawing: a model, a view of it, and a plot-style table.
#include "colors.h"
#include "dxf_loader.h"
#include "environment.h"
#include "linetype_file.h"
#include "plot_style_table.h"
#include "renderer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace tqio {

namespace {

/// The share of a layout's longer side that is left free around it.
constexpr double kLayoutMargin = 0.02;
// The file position is asked for only once in this many records.
constexpr int kRecordsPerReport = 256;

/// Any size that a caller may pass, NaN included, made one that can be divided by.
double screenExtent(double pixels) {
    // fmin and fmax return their other operand when one is NaN, which std::clamp does not, so NaN
    // ends as 1e-6 like zero and the negatives, and infinity as 1e15.
    return std::fmin(std::fmax(pixels, 1e-6), 1e15);
}

void reportPercent(double percent) {
    if (g_environment.progressPercent)
        g_environment.progressPercent(percent);
}

/// Fills `model` and answers an OpenStatus.
int readModel(const wchar_t* path, Model& model) {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone))
        return CDrawing::kUnreadable;

    DxfReader reader(file);
    try {
        DxfLoader loader;
        const uint64_t length = std::max<uint64_t>(file.GetLength(), 1);
        uint64_t reported = 0;
        for (size_t count = 1; const DxfRecord* record = reader.next(); ++count) {
            loader.add(reader.section(), *record);
            // Between reports percent is 0, which never exceeds `reported`. At record 256,
            // position 50,000 of 200,000 gives 25, which is passed on once; 100 is held back until
            // the model is complete.
            const uint64_t percent = count % kRecordsPerReport == 0 ? file.GetPosition() * 100 / length : 0;
            if (percent > reported && percent < 100)
                reportPercent(static_cast<double>(reported = percent));
        }
        // The model is replaced only after the EOF mark has been reached, so a failure leaves the
        // caller's old drawing untouched.
        model = std::move(loader).finish();
    } catch (const FormatError&) {
        // Until the first group has proved to be a section start the file counts as another
        // format; a FormatError after that is damage.
        return reader.isDxf() ? CDrawing::kDamaged : CDrawing::kUnsupportedFormat;
    } catch (const CFileException&) {
        return CDrawing::kUnreadable;
    }
    reportPercent(100);
    return CDrawing::kOpened;
}

// Pixels reach world coordinates in two steps, through the View to the view plane and through the
// model's Projection to the world, and world points come back the same way. Layers and entities
// refer to linetypes by index, so nothing here removes a linetype from the list.
class Drawing final : public CDrawing {
public:
    int open(const wchar_t* path, int flags) override;

    // No text is drawn, so no font is ever replaced.
    void setReplaceFonts(const char*, const char*, const char*) override {}
    void setReplaceTTFont(const char*) override {}
    // Every render starts from the model.
    void applyChanges() override {}

    void enumSummaryInfo(SummaryItemCallback callback, void* user) override;

    // Only the pointer is kept, so the device must outlive the renders that use it; it is never
    // deleted here.
    void setExportDevice(CDwgExport* device) override { m_device = device; }
    void setColorMode(int mode) override { m_colorMode = mode; }
    void renderToDevice(int, int, int, int, bool usePlotStyle, bool usePenSet, int, double lineWeightScale,
                        int, int) override;

    int getLayoutCount() override { return static_cast<int>(m_model.layouts.size()); }
    int getCurrentLayout() override { return static_cast<int>(m_model.currentLayout); }
    const char* getLayoutName(int index) override;
    bool setCurrentLayout(int index) override;
    DrawingArea getLayoutArea() override;

    void setScreenSize(int width, int height) override;
    void getScreenSize(double* width, double* height) override;
    ViewPoint worldToView(const WorldPoint& point) override;
    DrawingArea getViewArea(ViewPoint first, ViewPoint second) override;
    void saveView() override { m_savedViews.push_back(m_view); }
    void restoreView() override;
    void setViewWindow(ViewPoint first, ViewPoint second, double width, double height) override;
    void getViewDirection(double* fromXAxis, double* fromXYPlane) override;
    void setViewDirection(double fromXAxis, double fromXYPlane) override;

    bool loadPlotStyleTable(const char* path) override;
    void getPlotStyleEntry(int index, int16_t* colorIndex, COLORREF* color, double* millimetres) override;

    void enumLayers(LayerEnumCallback callback, void* user) override;
    void updateLayers(LayerUpdateCallback callback, void* user) override;

    void enumLinetypes(LinetypeEnumCallback callback, void* user) override;
    bool loadLinetype(const char* path, const char* name) override;
    double getLinetypeScale() override { return m_model.linetypeScale; }
    void setLinetypeScale(double scale) override { m_model.linetypeScale = scale; }
    bool getPaperSpaceLinetypeScaling() override { return m_model.paperSpaceLinetypeScaling; }
    void setPaperSpaceLinetypeScaling(int enabled) override { m_model.paperSpaceLinetypeScaling = enabled; }

    int16_t getLinearUnits() override { return m_model.linearUnits; }
    void setLinearUnits(int units) override { m_model.linearUnits = static_cast<int16_t>(units); }
    int16_t getLinearPrecision() override { return m_model.linearPrecision; }
    void setLinearPrecision(int precision) override {
        m_model.linearPrecision = static_cast<int16_t>(precision);
    }

private:
    // Index 0 is model space; the paper-space layouts follow it.
    bool hasLayout(int index) { return index >= 0 && index < getLayoutCount(); }
    /// The lower-left and upper-right corners, on the view plane, of the current layout with its margin.
    std::pair<Point, Point> layoutCorners() const;
    DrawingArea areaBetween(Point first, Point second) const;
    void showWholeLayout();
    /// The index of a linetype, which is added as a continuous one when there is none of this name.
    size_t linetypeNamed(const char* name);

    Model m_model;
    View m_view;
    std::vector<View> m_savedViews;
    CDwgExport* m_device = nullptr;
    int m_colorMode = kTrueColors;
    PlotStyleTable m_plotStyles;
};

// The host hears the file name, then the percentages, then the hiding of the display, and last
// fileAbout. A failed open stops after the hiding and keeps the old drawing with its view and
// saved views.
int Drawing::open(const wchar_t* path, int /*flags*/) {
    const CStringW fullPath = path ? path : L"";
    const size_t nameStart = fullPath.find_last_of(L"\\/:") + 1;
    if (g_environment.progressText)
        g_environment.progressText(fx::toAnsi(fullPath.substr(nameStart)));
    reportPercent(0);
    const int status = readModel(path, m_model);
    if (g_environment.progressHide)
        g_environment.progressHide();
    if (status != kOpened)
        return status;

    // Must follow readModel, which replaces the whole model and the summary with it.
    m_model.summary[kSummaryFileName] = fx::toAnsi(fullPath);
    // The fonts are looked for before fileAbout is called, so the host can already ask
    // getNeededResource about this drawing there.
    for (const CString& font : m_model.fonts)
        g_environment.lookForFont(font, fullPath.substr(0, nameStart));
    m_savedViews.clear();
    showWholeLayout();
    if (g_environment.fileAbout)
        g_environment.fileAbout(path, g_environment.fileAboutUser);
    return kOpened;
}

void Drawing::enumSummaryInfo(SummaryItemCallback callback, void* user) {
    for (const auto& [kind, value] : m_model.summary)
        callback(kind, value, user);
}

// The unnamed arguments have no effect. A pen set counts only together with plot styles, and
// without plot styles the line-weight scale is passed as 0.
void Drawing::renderToDevice(int, int, int, int, bool usePlotStyle, bool usePenSet, int,
                             double lineWeightScale, int, int) {
    if (m_device)
        render(m_model, m_view, {m_colorMode, usePlotStyle && usePenSet, usePlotStyle ? lineWeightScale : 0},
               *m_device);
}

const char* Drawing::getLayoutName(int index) {
    return hasLayout(index) ? m_model.layouts[index].name.GetString() : "";
}

bool Drawing::setCurrentLayout(int index) {
    if (!hasLayout(index))
        return false;
    m_model.currentLayout = index;
    showWholeLayout();
    return true;
}

DrawingArea Drawing::getLayoutArea() {
    const auto [low, high] = layoutCorners();
    return areaBetween(low, high);
}

void Drawing::setScreenSize(int width, int height) {
    m_view.size = {screenExtent(width), screenExtent(height)};
}

void Drawing::getScreenSize(double* width, double* height) {
    *width = m_view.size.x;
    *height = m_view.size.y;
}

ViewPoint Drawing::worldToView(const WorldPoint& point) {
    const Point pixel = m_view.toScreen(projectionOf(m_model).project(point));
    const auto narrow = [](double value) {
        // Converting a double beyond the range of float is undefined, and a far point in a close
        // view can get there, so 1e300 becomes FLT_MAX.
        return static_cast<float>(std::clamp<double>(value, -FLT_MAX, FLT_MAX));
    };
    return {narrow(pixel.x), narrow(pixel.y)};
}

DrawingArea Drawing::getViewArea(ViewPoint first, ViewPoint second) {
    return areaBetween(m_view.fromScreen({first.x, first.y}), m_view.fromScreen({second.x, second.y}));
}

void Drawing::restoreView() {
    if (m_savedViews.empty())
        return;
    m_view = m_savedViews.back();
    m_savedViews.pop_back();
}

void Drawing::setViewWindow(ViewPoint first, ViewPoint second, double width, double height) {
    // The corners are pixels of the view as it was. This copy turns them into plane points, since
    // m_view has its new size by then.
    const View old = m_view;
    m_view.size = {screenExtent(width), screenExtent(height)};
    m_view.fit(old.fromScreen({first.x, first.y}), old.fromScreen({second.x, second.y}));
}

void Drawing::getViewDirection(double* fromXAxis, double* fromXYPlane) {
    *fromXAxis = m_model.direction.fromXAxis;
    *fromXYPlane = m_model.direction.fromXYPlane;
}

void Drawing::setViewDirection(double fromXAxis, double fromXYPlane) {
    if (!std::isfinite(fromXAxis) || !std::isfinite(fromXYPlane))
        return;
    m_model.direction = {fromXAxis, fromXYPlane};
    // In paper space the view stays as it is; the new direction is still stored, and choosing
    // layout 0 later fits the view afresh.
    if (m_model.currentLayout == 0)
        showWholeLayout();
}

bool Drawing::loadPlotStyleTable(const char* path) {
    std::optional<PlotStyleTable> table = readPlotStyleTable(path);
    if (table)
        m_plotStyles = std::move(*table);
    return table.has_value();
}

void Drawing::getPlotStyleEntry(int index, int16_t* colorIndex, COLORREF* color, double* millimetres) {
    // The cast keeps the low eight bits, so 256 is read as entry 0 and -1 as entry 255. An entry
    // whose style has a colour of its own reports -1 as its colour index.
    const auto own = static_cast<uint8_t>(index);
    const PlotStyle& style = m_plotStyles[own];
    *colorIndex = style.color ? -1 : own;
    *color = style.color.value_or(colorOfIndex(own));
    *millimetres = style.millimetres;
}

void Drawing::enumLayers(LayerEnumCallback callback, void* user) {
    for (int index = 0; const Layer& layer : m_model.layers)
        callback(index++, layer.name, layer.on, layer.colorIndex, colorOfIndex(layer.colorIndex),
                 m_model.linetypes[layer.linetype].name, user);
}

// Offers each layer to the callback as copies that it may edit, then takes over what has changed.
void Drawing::updateLayers(LayerUpdateCallback callback, void* user) {
    // A name that did not fit into its buffer is not shortened by merely passing through.
    const auto wasChanged = [](const char* buffer, const CString& text) {
        // Compares with the text as cut for the buffer: in a buffer of 32 bytes a name of 40
        // arrives as 31, and an untouched copy counts as unchanged.
        return text.Truncated(kLayerTextBufferSize - 1) != buffer;
    };
    for (int index = 0; Layer & layer : m_model.layers) {
        char name[kLayerTextBufferSize];
        char linetype[kLayerTextBufferSize];
        fx::copyText(name, sizeof name, layer.name);
        fx::copyText(linetype, sizeof linetype, m_model.linetypes[layer.linetype].name);
        bool on = layer.on;
        int16_t colorIndex = layer.colorIndex;
        COLORREF color = colorOfIndex(layer.colorIndex);
        callback(index++, name, &on, &colorIndex, &color, linetype, user);
        // An emptied name discards the callback's other edits too.
        if (name[0] == '\0')
            continue;

        if (wasChanged(name, layer.name))
            layer.name = name;
        layer.on = on;
        // Only 1 to 255 is taken over. A negated index does not turn a layer off here, because
        // `on` alone decides that.
        if (colorIndex > 0 && colorIndex <= UINT8_MAX)
            layer.colorIndex = static_cast<uint8_t>(colorIndex);
        if (linetype[0] != '\0' && wasChanged(linetype, m_model.linetypes[layer.linetype].name))
            layer.linetype = linetypeNamed(linetype);
    }
}

void Drawing::enumLinetypes(LinetypeEnumCallback callback, void* user) {
    for (int index = 0; const Linetype& linetype : m_model.linetypes)
        callback(index++, linetype.name, linetype.description, user);
}

bool Drawing::loadLinetype(const char* path, const char* name) {
    const std::optional<Linetype> linetype = readLinetype(path, name);
    // A linetype of the same name is overwritten in its place, so layers and entities that hold
    // its index take on the new pattern.
    if (linetype)
        m_model.linetypes[linetypeNamed(linetype->name)] = *linetype;
    return linetype.has_value();
}

std::pair<Point, Point> Drawing::layoutCorners() const {
    const std::vector<Entity>& entities = m_model.layouts[m_model.currentLayout].entities;
    if (entities.empty())
        return {{0, 0}, {1, 1}};

    const Projection projection = projectionOf(m_model);
    Point low{DBL_MAX, DBL_MAX};
    // Starts inside out, low at +DBL_MAX and high at -DBL_MAX, so the first point sets both
    // corners.
    Point high = low * -1;
    for (const Entity& entity : entities) {
        // The margin covers what the coarsest chords cut off their arcs.
        for (const WorldPoint& world : flatten(entity, 0)) {
            const Point point = projection.project(world);
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    // Extents of 100 by 50 get a margin of 2 on every side, which makes 104 by 54. A lone point
    // has no extent to take a share of and gets 1.
    const double margin = low == high ? 1 : kLayoutMargin * std::max(high.x - low.x, high.y - low.y);
    return {low - Point{margin, margin}, high + Point{margin, margin}};
}

DrawingArea Drawing::areaBetween(Point first, Point second) const {
    const Projection projection = projectionOf(m_model);
    // The sizes are measured on the view plane, not between the world corners. The corners are not
    // sorted: (10, 5) and (4, 9) give 6 by 4 and stay in that order.
    return {projection.unproject(first), projection.unproject(second), std::abs(second.x - first.x),
            std::abs(second.y - first.y)};
}

void Drawing::showWholeLayout() {
    const auto [low, high] = layoutCorners();
    m_view.fit(low, high);
}

size_t Drawing::linetypeNamed(const char* name) {
    std::vector<Linetype>& linetypes = m_model.linetypes;
    const auto hasName = [name](const Linetype& linetype) { return linetype.name.EqualsNoCase(name); };
    const size_t index = std::ranges::find_if(linetypes, hasName) - linetypes.begin();
    if (index == linetypes.size())
        linetypes.push_back({name});
    return index;
}

} // namespace

} // namespace tqio

// Both kinds get the same class; any other gives null. The caller owns the result and ends it with
// DeleteDrawing.
CDrawing* CDrawing::CreateDrawing(int kind) {
    return kind == kPlotStyleReader || kind == kDrawingFile ? new tqio::Drawing : nullptr;
}

void CDrawing::DeleteDrawing(CDrawing* drawing) {
    // The cast holds because CreateDrawing makes nothing but tqio::Drawing.
    delete static_cast<tqio::Drawing*>(drawing);
}
