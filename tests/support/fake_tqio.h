// The TqIO that the unit tests link in place of the DLL: plain data to arrange, and a log of the calls.
#pragma once

#include <fx/string.h>
#include <tqio/tqio.h>

#include <array>
#include <functional>
#include <map>
#include <numbers>
#include <vector>

/// A drawing that answers from its fields and stores what it is told in them. Pass one to the code under
/// test, or arrange FakeTqIO::prototype for code that creates its own.
class FakeDrawing final : public CDrawing {
public:
    struct Layer {
        CString name;
        bool on = true;
        int16_t colorIndex = 7;
        CString linetype = "Continuous";
        COLORREF color = 0;
    };
    struct Linetype {
        CString name;
        CString description;
    };
    struct SummaryItem {
        int kind;
        CString value;
    };
    struct PlotStyleEntry {
        int16_t colorIndex;
        COLORREF color = 0;
        double millimetres = 0;
    };

    /// updateLayers stores whatever the callback leaves, an emptied name included.
    std::vector<Layer> layers;
    /// The index that enumLayers and updateLayers name for each layer; beyond its end, the layer's place.
    std::vector<int> layerIndices;
    /// loadLinetype appends to them.
    std::vector<Linetype> linetypes;
    double linetypeScale = 1;
    bool paperSpaceLinetypeScaling = false;
    CStringArray layouts{"Model"};
    int currentLayout = 0;
    int16_t linearUnits = 2;
    int16_t linearPrecision = 4;
    double fromXAxis = 1.5 * std::numbers::pi;
    double fromXYPlane = 0.5 * std::numbers::pi;
    double screenWidth = 640;
    double screenHeight = 480;
    /// What getLayoutArea answers. worldToView and getViewArea keep x and y as they are.
    DrawingArea layoutArea{{0, 0}, {100, 50}, 100, 50};
    std::vector<SummaryItem> summary;
    /// By drawing colour; a colour without an entry keeps itself and has no width.
    std::map<int, PlotStyleEntry> plotStyles;
    /// What loadPlotStyleTable and open answer.
    bool plotStyleTableLoads = true;
    int openStatus = kOpened;
    CDwgExport* device = nullptr;

    /// Runs inside open: it may fill the drawing and its status by the path, report progress, or throw.
    std::function<void(FakeDrawing& drawing, const CStringW& path)> onOpen;
    /// Runs inside renderToDevice when there is a device.
    std::function<void(CDwgExport& device)> onRender;

    int open(const wchar_t* path, int flags) override;
    void setReplaceFonts(const char* smallFont, const char* bigFont, const char* trueTypeFont) override;
    void setReplaceTTFont(const char* trueTypeFont) override;
    void enumSummaryInfo(SummaryItemCallback callback, void* user) override;
    void setScreenSize(int width, int height) override;
    void setExportDevice(CDwgExport* newDevice) override;
    void renderToDevice(int, int, int, int, bool usePlotStyle, bool usePenSet, int, double lineWeightScale,
                        int, int) override;
    void getScreenSize(double* width, double* height) override;
    void applyChanges() override;
    void setColorMode(int mode) override;
    int getLayoutCount() override;
    int getCurrentLayout() override;
    const char* getLayoutName(int index) override;
    ViewPoint worldToView(const WorldPoint& point) override;
    void saveView() override;
    void restoreView() override;
    void setViewWindow(ViewPoint first, ViewPoint second, double width, double height) override;
    void getViewDirection(double* xAxis, double* xyPlane) override;
    void setViewDirection(double xAxis, double xyPlane) override;
    bool loadPlotStyleTable(const char* path) override;
    void getPlotStyleEntry(int index, int16_t* colorIndex, COLORREF* color, double* millimetres) override;
    void enumLayers(LayerEnumCallback callback, void* user) override;
    void updateLayers(LayerUpdateCallback callback, void* user) override;
    void enumLinetypes(LinetypeEnumCallback callback, void* user) override;
    double getLinetypeScale() override;
    void setLinetypeScale(double scale) override;
    bool getPaperSpaceLinetypeScaling() override;
    void setPaperSpaceLinetypeScaling(int enabled) override;
    bool loadLinetype(const char* path, const char* name) override;
    int16_t getLinearUnits() override;
    void setLinearUnits(int units) override;
    int16_t getLinearPrecision() override;
    void setLinearPrecision(int precision) override;
    bool setCurrentLayout(int index) override;
    DrawingArea getLayoutArea() override;
    DrawingArea getViewArea(ViewPoint first, ViewPoint second) override;

private:
    int layerIndex(size_t place) const;
};

/// The state behind TqIO's free and static functions. Each test starts with a fresh one.
struct FakeTqIO {
    struct Pen {
        double inches = 0;
        int deviceWidth = 0;
        uint16_t colorIndex = 0;
    };

    /// Every call but the text conversions, those to any FakeDrawing included, in order and with the
    /// arguments that go in: `setReplaceFonts("", "", "Arial")`, `setLinetypeScale(2.5)`,
    /// `setExportDevice(null)`, `updateLayers()`. Flags read 0 or 1.
    CStringArray calls;
    /// The calls whose text starts with `prefix`, and those whose text does not.
    CStringArray callsTo(std::string_view prefix) const;
    CStringArray callsExcept(std::string_view prefix) const;

    /// The operation of this name logs its call and then throws std::runtime_error.
    CString throwFrom;
    /// Runs after each call is logged, before its effect.
    std::function<void(const CString& call)> onCall;

    /// CreateDrawing hands out a copy of the prototype, or null while `canCreate` is off.
    FakeDrawing prototype;
    bool canCreate = true;

    /// BMP file images by the drawing's path.
    std::map<CStringW, std::vector<BYTE>> previews;
    std::vector<CStringW> missingFiles;

    /// What has been handed out and not yet released.
    int liveDrawings = 0;
    int livePreviews = 0;

    /// What was last handed over.
    std::array<Pen, 256> pens;
    double minPenWidth = 0;
    CString searchDirectories;
    ProgressTextCallback progressText = nullptr;
    ProgressPercentCallback progressPercent = nullptr;
    ProgressHideCallback progressHide = nullptr;
};

FakeTqIO& fakeTqIO();
