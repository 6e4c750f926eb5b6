#include "support/fake_tqio.h"

#include <algorithm>
#include <stdexcept>

namespace {

CString describe(double number) {
    return CString::Format("%.10g", number);
}

CString describe(const char* text) {
    return text ? "\"" + CString(text) + '"' : "null";
}

CString describe(const wchar_t* text) {
    return text ? describe(fx::toAnsi(text).GetString()) : "null";
}

/// An argument that is logged as a bare word, or as "null".
struct Pointer {
    const char* word;
    bool present;
};

CString describe(Pointer pointer) {
    return pointer.present ? pointer.word : "null";
}

template <class... Arguments>
void record(const char* operation, const Arguments&... arguments) {
    CString list;
    ((list += (list.IsEmpty() ? "" : ", ") + describe(arguments)), ...);
    const CString call = CString(operation) + '(' + list + ')';

    FakeTqIO& fake = fakeTqIO();
    fake.calls.push_back(call);
    if (fake.onCall)
        fake.onCall(call);
    if (fake.throwFrom == operation)
        throw std::runtime_error(call + " failed");
}

CStringArray filterCalls(CStringArray calls, std::string_view prefix, bool keepMatches) {
    std::erase_if(calls, [&](const CString& call) { return call.View().starts_with(prefix) != keepMatches; });
    return calls;
}

bool handOutPreview(const CStringW& path, BYTE** data, uint32_t* size) {
    FakeTqIO& fake = fakeTqIO();
    *data = nullptr;
    *size = 0;
    const auto found = fake.previews.find(path);
    if (found == fake.previews.end())
        return false;

    *size = static_cast<uint32_t>(found->second.size());
    *data = new BYTE[*size];
    std::ranges::copy(found->second, *data);
    ++fake.livePreviews;
    return true;
}

} // namespace

FakeTqIO& fakeTqIO() {
    static FakeTqIO fake;
    return fake;
}

CStringArray FakeTqIO::callsTo(std::string_view prefix) const {
    return filterCalls(calls, prefix, true);
}

CStringArray FakeTqIO::callsExcept(std::string_view prefix) const {
    return filterCalls(calls, prefix, false);
}

CDrawing* CDrawing::CreateDrawing(int kind) {
    record(__func__, kind);
    if (!fakeTqIO().canCreate)
        return nullptr;
    ++fakeTqIO().liveDrawings;
    return new FakeDrawing(fakeTqIO().prototype);
}

void CDrawing::DeleteDrawing(CDrawing* drawing) {
    record(__func__);
    if (drawing)
        --fakeTqIO().liveDrawings;
    delete static_cast<FakeDrawing*>(drawing);
}

int FakeDrawing::open(const wchar_t* path, int flags) {
    record(__func__, path, flags);
    // A copy runs, so that the hook may assign the whole drawing.
    if (const auto hook = onOpen)
        hook(*this, path ? path : L"");
    return openStatus;
}

void FakeDrawing::setReplaceFonts(const char* smallFont, const char* bigFont, const char* trueTypeFont) {
    record(__func__, smallFont, bigFont, trueTypeFont);
}

void FakeDrawing::setReplaceTTFont(const char* trueTypeFont) {
    record(__func__, trueTypeFont);
}

void FakeDrawing::enumSummaryInfo(SummaryItemCallback callback, void* user) {
    record(__func__);
    for (const SummaryItem& item : summary)
        callback(item.kind, item.value, user);
}

void FakeDrawing::setScreenSize(int width, int height) {
    record(__func__, width, height);
    screenWidth = width;
    screenHeight = height;
}

void FakeDrawing::setExportDevice(CDwgExport* newDevice) {
    record(__func__, Pointer{"device", newDevice != nullptr});
    device = newDevice;
}

void FakeDrawing::renderToDevice(int a, int b, int c, int d, bool usePlotStyle, bool usePenSet, int e,
                                 double lineWeightScale, int f, int g) {
    record(__func__, a, b, c, d, usePlotStyle, usePenSet, e, lineWeightScale, f, g);
    if (onRender && device)
        onRender(*device);
}

void FakeDrawing::getScreenSize(double* width, double* height) {
    record(__func__);
    *width = screenWidth;
    *height = screenHeight;
}

void FakeDrawing::applyChanges() {
    record(__func__);
}

void FakeDrawing::setColorMode(int mode) {
    record(__func__, mode);
}

int FakeDrawing::getLayoutCount() {
    record(__func__);
    return static_cast<int>(layouts.size());
}

int FakeDrawing::getCurrentLayout() {
    record(__func__);
    return currentLayout;
}

const char* FakeDrawing::getLayoutName(int index) {
    record(__func__, index);
    return layouts.at(index);
}

ViewPoint FakeDrawing::worldToView(const WorldPoint& point) {
    record(__func__, point.x, point.y, point.z);
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

void FakeDrawing::saveView() {
    record(__func__);
}

void FakeDrawing::restoreView() {
    record(__func__);
}

void FakeDrawing::setViewWindow(ViewPoint first, ViewPoint second, double width, double height) {
    record(__func__, first.x, first.y, second.x, second.y, width, height);
    screenWidth = width;
    screenHeight = height;
}

void FakeDrawing::getViewDirection(double* xAxis, double* xyPlane) {
    record(__func__);
    *xAxis = fromXAxis;
    *xyPlane = fromXYPlane;
}

void FakeDrawing::setViewDirection(double xAxis, double xyPlane) {
    record(__func__, xAxis, xyPlane);
    fromXAxis = xAxis;
    fromXYPlane = xyPlane;
}

bool FakeDrawing::loadPlotStyleTable(const char* path) {
    record(__func__, path);
    return plotStyleTableLoads;
}

void FakeDrawing::getPlotStyleEntry(int index, int16_t* colorIndex, COLORREF* color, double* millimetres) {
    record(__func__, index);
    const auto found = plotStyles.find(index);
    const auto entry =
        found != plotStyles.end() ? found->second : PlotStyleEntry{static_cast<int16_t>(index)};
    *colorIndex = entry.colorIndex;
    *color = entry.color;
    *millimetres = entry.millimetres;
}

int FakeDrawing::layerIndex(size_t place) const {
    return place < layerIndices.size() ? layerIndices[place] : static_cast<int>(place);
}

void FakeDrawing::enumLayers(LayerEnumCallback callback, void* user) {
    record(__func__);
    for (size_t place = 0; const Layer& layer : layers)
        callback(layerIndex(place++), layer.name, layer.on, layer.colorIndex, layer.color, layer.linetype,
                 user);
}

void FakeDrawing::updateLayers(LayerUpdateCallback callback, void* user) {
    record(__func__);
    for (size_t place = 0; Layer & layer : layers) {
        char name[kLayerTextBufferSize];
        char linetype[kLayerTextBufferSize];
        fx::copyText(name, sizeof name, layer.name);
        fx::copyText(linetype, sizeof linetype, layer.linetype);
        callback(layerIndex(place++), name, &layer.on, &layer.colorIndex, &layer.color, linetype, user);
        layer.name = name;
        layer.linetype = linetype;
    }
}

void FakeDrawing::enumLinetypes(LinetypeEnumCallback callback, void* user) {
    record(__func__);
    int index = 0;
    for (const Linetype& linetype : linetypes)
        callback(index++, linetype.name, linetype.description, user);
}

double FakeDrawing::getLinetypeScale() {
    record(__func__);
    return linetypeScale;
}

void FakeDrawing::setLinetypeScale(double scale) {
    record(__func__, scale);
    linetypeScale = scale;
}

bool FakeDrawing::getPaperSpaceLinetypeScaling() {
    record(__func__);
    return paperSpaceLinetypeScaling;
}

void FakeDrawing::setPaperSpaceLinetypeScaling(int enabled) {
    record(__func__, enabled);
    paperSpaceLinetypeScaling = enabled != 0;
}

bool FakeDrawing::loadLinetype(const char* path, const char* name) {
    record(__func__, path, name);
    linetypes.push_back({name, ""});
    return true;
}

int16_t FakeDrawing::getLinearUnits() {
    record(__func__);
    return linearUnits;
}

void FakeDrawing::setLinearUnits(int units) {
    record(__func__, units);
    linearUnits = static_cast<int16_t>(units);
}

int16_t FakeDrawing::getLinearPrecision() {
    record(__func__);
    return linearPrecision;
}

void FakeDrawing::setLinearPrecision(int precision) {
    record(__func__, precision);
    linearPrecision = static_cast<int16_t>(precision);
}

bool FakeDrawing::setCurrentLayout(int index) {
    record(__func__, index);
    currentLayout = index;
    return true;
}

DrawingArea FakeDrawing::getLayoutArea() {
    record(__func__);
    return layoutArea;
}

DrawingArea FakeDrawing::getViewArea(ViewPoint first, ViewPoint second) {
    record(__func__, first.x, first.y, second.x, second.y);
    return {{first.x, first.y}, {second.x, second.y}, second.x - first.x, second.y - first.y};
}

void CommonPenSets_SetMinWidth(double inches) {
    record(__func__, inches);
    fakeTqIO().minPenWidth = inches;
}

void CommonPenSets_SetAt(int index, double inches, int deviceWidth, uint16_t colorIndex) {
    record(__func__, index, inches, deviceWidth, colorIndex);
    fakeTqIO().pens.at(index) = {inches, deviceWidth, colorIndex};
}

void CommonPenSets_SetDPI(int dotsPerInch) {
    record(__func__, dotsPerInch);
}

void CommonPenSets_SetScale(double scale) {
    record(__func__, scale);
}

void CommonPenSets_Reset() {
    record(__func__);
}

void DWG_SetSearchDirectories(const char* directories) {
    record(__func__, directories);
    fakeTqIO().searchDirectories = directories;
}

int getNeededResource(int reserved, const wchar_t** names) {
    record(__func__, reserved, Pointer{"names", names != nullptr});
    const std::vector<CStringW>& files = fakeTqIO().missingFiles;
    if (names)
        std::ranges::transform(files, names, &CStringW::c_str);
    return static_cast<int>(files.size());
}

void DWG_SetProgressCallBackFuns2(ProgressTextCallback text, ProgressPercentCallback percent,
                                  ProgressHideCallback hide) {
    record(__func__, Pointer{"text", text != nullptr}, Pointer{"percent", percent != nullptr},
           Pointer{"hide", hide != nullptr});
    fakeTqIO().progressText = text;
    fakeTqIO().progressPercent = percent;
    fakeTqIO().progressHide = hide;
}

void DWG_SetFileAboutFunc_2(FileAboutCallback callback, void* user) {
    record(__func__, Pointer{"callback", callback != nullptr}, Pointer{"user", user != nullptr});
}

bool lppp(const char* path, BYTE** data, uint32_t* size) {
    record(__func__, path);
    return handOutPreview(fx::toWide(CString(path).View()), data, size);
}

bool lpppw(const wchar_t* path, BYTE** data, uint32_t* size) {
    record(__func__, path);
    return handOutPreview(path ? path : L"", data, size);
}

void ppll(BYTE** data) {
    record(__func__);
    if (*data)
        --fakeTqIO().livePreviews;
    delete[] * data;
    *data = nullptr;
}
