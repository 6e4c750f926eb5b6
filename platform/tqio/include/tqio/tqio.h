// TqIO, the drawing I/O library: all that TqUI and its host ask of it.
//
// Every call is synchronous, on the caller's thread. An enumeration calls its callback once an item before it
// returns, with the caller's `user` pointer last; the texts it passes live only for that call. Texts are
// 8-bit in the ANSI code page unless they are wchar_t.
#pragma once

#include <tqio/dwg_export.h>

#include <memory>

// Callers do not say dllimport, so that the same objects link against the DLL or against a test's own TqIO.
#ifdef TQIO_BUILDING
#define TQIO_API __declspec(dllexport)
#else
#define TQIO_API
#endif

/// A free function, exported under its plain name.
#define TQIO_FUNCTION extern "C" TQIO_API

/// A point of the drawing, in drawing units.
struct WorldPoint {
    double x = 0;
    double y = 0;
    double z = 0;
};

/// A point of the current view, in pixels from the screen's lower-left corner. It may lie outside the screen.
/// Floats resolve about a ten-thousandth of a pixel, so convert an area in a view that shows more than a
/// speck.
struct ViewPoint {
    float x = 0;
    float y = 0;
};

/// A rectangle of the drawing as seen from the view direction: two opposite corners, and its size in drawing
/// units. It is what a print area holds.
struct DrawingArea {
    WorldPoint first;
    WorldPoint second;
    double width = 0;
    double height = 0;
};

static_assert(sizeof(WorldPoint) == 24 && sizeof(ViewPoint) == 8 && sizeof(DrawingArea) == 64);

/// The kinds of summary item.
enum SummaryKind : int {
    kSummaryHyperlinkBase,
    kSummaryTitle,
    kSummarySubject,
    kSummaryAuthor,
    kSummaryComments,
    kSummaryKeywords,
    kSummaryLastSavedBy,
    kSummaryFileName,
    kSummaryObjectCount,
    kSummarySaveCount,
    kSummaryMaintenanceRelease,
    kSummaryOriginalVersion,
    kSummaryOriginalMaintenanceVersion,
    kSummarySavedVersion,
    kSummarySavedMaintenanceVersion,
    kSummaryCreatorVersion,
    kSummaryCreatorMaintenanceVersion,
    kSummaryUnnamed,
};

/// The size of the two text buffers of a LayerUpdateCallback.
inline constexpr size_t kLayerTextBufferSize = 512;

/// `kind` is a SummaryKind.
using SummaryItemCallback = void (*)(int kind, const char* value, void* user);

/// `index` counts the layers from 0.
using LayerEnumCallback = void (*)(int index, const char* name, bool on, int16_t colorIndex, COLORREF color,
                                   const char* linetype, void* user);

/// Every buffer arrives filled with the layer's state, and what it holds on return is applied to the layer.
/// `colorIndex` decides the colour, and `color` is its value. A layer whose name comes back empty stays as it
/// was.
using LayerUpdateCallback = void (*)(int index, char* name, bool* on, int16_t* colorIndex, COLORREF* color,
                                     char* linetype, void* user);

/// `index` counts the linetypes from 0.
using LinetypeEnumCallback = void (*)(int index, const char* name, const char* description, void* user);

/// A drawing, or the reader of a plot-style table. The order of the operations is part of the binary
/// interface.
///
/// The view is a screen of some pixels that shows a rectangle of the current layout, at one scale in both
/// directions. Its origin is the lower-left corner and y runs upwards. A render sends these screen
/// coordinates to the device as its page coordinates. To draw an area onto a page of width x height device
/// units:
///
///     const ViewPoint first = drawing->worldToView(area.first);
///     const ViewPoint second = drawing->worldToView(area.second);
///     drawing->saveView();
///     drawing->setViewWindow(first, second, width, height);  // area.first lands on (0, 0)
///     drawing->setExportDevice(&device);
///     device.beginDraw(0, 0, 0, width, height, 0);
///     drawing->renderToDevice(0, 0, 0, 0, usePlotStyle, usePenSet, 1, 1.0, 1, 0);
///     device.endDraw();
///     drawing->setExportDevice(nullptr);
///     drawing->restoreView();
///
/// A device whose rows run downwards, as those of a device context do, puts y at row `height - y`.
class CDrawing {
public:
    enum Kind : int { kPlotStyleReader = 0, kDrawingFile = 1 };

    /// What open answers. Callers tell only 0 from the rest.
    enum OpenStatus : int { kOpened = 0, kUnreadable = 1, kUnsupportedFormat = 2, kDamaged = 3 };

    /// A new, empty object of a Kind; null when there is no such kind.
    TQIO_API static CDrawing* CreateDrawing(int kind);
    /// Accepts null.
    TQIO_API static void DeleteDrawing(CDrawing* drawing);

    /// Reads a file, reporting to the progress callbacks, and shows all of its current layout. `flags` is 0.
    /// Returns an OpenStatus; after a failure the object is as it was.
    virtual int open(const wchar_t* path, int flags) = 0;

    /// What stands in for fonts that are not found: two SHX file titles and a TrueType face, each may be
    /// empty.
    virtual void setReplaceFonts(const char* smallFont, const char* bigFont, const char* trueTypeFont) = 0;
    virtual void setReplaceTTFont(const char* trueTypeFont) = 0;

    virtual void enumSummaryInfo(SummaryItemCallback callback, void* user) = 0;

    /// Resizes the screen; the view keeps its centre and its scale.
    virtual void setScreenSize(int width, int height) = 0;

    /// The device of the renders that follow, or null for none. It stays the caller's.
    virtual void setExportDevice(CDwgExport* device) = 0;

    /// Draws what the screen shows of the layers that are on, between the device's beginDraw and endDraw.
    /// With both `usePlotStyle` and `usePenSet` the pen table gives colours and widths; with `usePlotStyle`
    /// alone lines get the drawing's own weights times `lineWeightScale`; without it they are thin. The
    /// unnamed arguments are reserved: pass them as the example above does.
    virtual void renderToDevice(int, int, int, int, bool usePlotStyle, bool usePenSet, int,
                                double lineWeightScale, int, int) = 0;

    virtual void getScreenSize(double* width, double* height) = 0;

    /// Makes sure that later renders show the changes made so far.
    virtual void applyChanges() = 0;

    /// The ExportColorMode of later renders.
    virtual void setColorMode(int mode) = 0;

    /// Layout 0 is model space; the paper-space layouts follow it.
    virtual int getLayoutCount() = 0;
    virtual int getCurrentLayout() = 0;
    /// Valid until the drawing is opened again or deleted; empty when there is no such layout.
    virtual const char* getLayoutName(int index) = 0;

    virtual ViewPoint worldToView(const WorldPoint& point) = 0;

    /// Push and pop the view: screen size, centre and scale. The pairs may nest.
    virtual void saveView() = 0;
    virtual void restoreView() = 0;

    /// Makes the screen width x height pixels and fits onto it, centred, the rectangle that has these
    /// opposite corners in the present view.
    virtual void setViewWindow(ViewPoint first, ViewPoint second, double width, double height) = 0;

    /// Where model space is seen from, in radians: the angle from the X axis in the XY plane, and the angle
    /// from that plane. The plan view is 270 and 90 degrees. Setting it shows all of model space.
    virtual void getViewDirection(double* fromXAxis, double* fromXYPlane) = 0;
    virtual void setViewDirection(double fromXAxis, double fromXYPlane) = 0;

    /// Reads a ".ctb" file. False, with the entries as they were, when it is missing or damaged.
    virtual bool loadPlotStyleTable(const char* path) = 0;

    /// How the drawing colour `index` (0 to 255) is plotted: in the colour `colorIndex`, or in `color` when
    /// that is -1, with lines `millimetres` wide.
    virtual void getPlotStyleEntry(int index, int16_t* colorIndex, COLORREF* color, double* millimetres) = 0;

    /// Both pass the layers in the same order.
    virtual void enumLayers(LayerEnumCallback callback, void* user) = 0;
    virtual void updateLayers(LayerUpdateCallback callback, void* user) = 0;

    virtual void enumLinetypes(LinetypeEnumCallback callback, void* user) = 0;
    virtual double getLinetypeScale() = 0;
    virtual void setLinetypeScale(double scale) = 0;
    virtual bool getPaperSpaceLinetypeScaling() = 0;
    virtual void setPaperSpaceLinetypeScaling(int enabled) = 0;

    /// Adds or replaces a linetype from a ".lin" file. False when the file does not define it.
    virtual bool loadLinetype(const char* path, const char* name) = 0;

    /// 1 scientific, 2 decimal, 3 engineering, 4 architectural, 5 fractional.
    virtual int16_t getLinearUnits() = 0;
    virtual void setLinearUnits(int units) = 0;
    /// 0 to 8.
    virtual int16_t getLinearPrecision() = 0;
    virtual void setLinearPrecision(int precision) = 0;

    // For the host only: TqUI calls none of these.

    /// Makes a layout current and shows all of it. False when there is no such layout.
    virtual bool setCurrentLayout(int index) = 0;
    /// The area that holds everything in the current layout, with a small margin; never empty.
    virtual DrawingArea getLayoutArea() = 0;
    /// The area between two opposite corners in the current view: the whole screen, or a picked window.
    virtual DrawingArea getViewArea(ViewPoint first, ViewPoint second) = 0;

protected:
    ~CDrawing() = default;
};

struct DrawingDeleter {
    void operator()(CDrawing* drawing) const { CDrawing::DeleteDrawing(drawing); }
};

/// Owns what CDrawing::CreateDrawing returned.
using DrawingPtr = std::unique_ptr<CDrawing, DrawingDeleter>;

// The pen table: one for the process, with a pen for each drawing colour. Pens hold for all later renders.

/// No pen is thinner than this.
TQIO_FUNCTION void CommonPenSets_SetMinWidth(double inches);
/// The drawing colour `index` (0 to 255) is drawn `inches` wide in the colour `colorIndex`. `deviceWidth` is
/// the same width in the printer's pixels.
TQIO_FUNCTION void CommonPenSets_SetAt(int index, double inches, int deviceWidth, uint16_t colorIndex);
/// A pen's width in device units is its width in inches times these two.
TQIO_FUNCTION void CommonPenSets_SetDPI(int dotsPerInch);
TQIO_FUNCTION void CommonPenSets_SetScale(double scale);
/// Thin pens that keep their colours.
TQIO_FUNCTION void CommonPenSets_Reset();

/// Where fonts and other files that drawings refer to are looked for: folders separated by ";".
TQIO_FUNCTION void DWG_SetSearchDirectories(const char* directories);

/// The number of files that were not found while drawings were opened. When `names` is not null it receives
/// that many pointers to names that TqIO owns. `reserved` is 0.
TQIO_FUNCTION int getNeededResource(int reserved, const wchar_t** names);

using ProgressTextCallback = void (*)(const char* text);
using ProgressPercentCallback = void (*)(double percent);
using ProgressHideCallback = void (*)();

/// What CDrawing::open calls when it starts, as it goes on, and when it ends. Each may be null.
TQIO_FUNCTION void DWG_SetProgressCallBackFuns2(ProgressTextCallback text, ProgressPercentCallback percent,
                                                ProgressHideCallback hide);

using FileAboutCallback = void (*)(const wchar_t* path, void* user);

/// What CDrawing::open tells about each file that it has read. Two nulls switch it off.
TQIO_FUNCTION void DWG_SetFileAboutFunc_2(FileAboutCallback callback, void* user);

/// The preview picture stored in a drawing file, as a complete BMP file image to be released with ppll.
/// False, with null and 0, when there is none.
TQIO_FUNCTION bool lppp(const char* path, BYTE** data, uint32_t* size);
TQIO_FUNCTION bool lpppw(const wchar_t* path, BYTE** data, uint32_t* size);
/// Releases the picture and sets the pointer to null; accepts a pointer that is null already.
TQIO_FUNCTION void ppll(BYTE** data);

/// Text between the ANSI code page and UTF-16; null gives an empty text. TqIO owns the result and overwrites
/// it at the next conversion, so copy it at once.
TQIO_FUNCTION const wchar_t* tq_A2U(const char* text);
TQIO_FUNCTION const char* tq_U2A(const wchar_t* text);
TQIO_FUNCTION const char* g_U2A(const wchar_t* text);
