// The output device that TqIO renders a drawing into, and that TqUI draws watermarks into.
//
// The order of the virtual operations and the order and widths of the fields are part of the binary interface
// between TqIO, TqUI and the host's own devices: never change them.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstddef>
#include <cstdint>

/// A vertex of a polygon, in page coordinates.
struct ExportVertex {
    double x = 0;
    double y = 0;
    double z = 0;
    int32_t reserved[3] = {};
};

/// The arguments of a reserved operation, of which only the size is fixed.
template <size_t Bytes>
struct ReservedArguments {
    int32_t words[Bytes / sizeof(int32_t)];
};

/// The values of CDwgExport::colorMode and CDrawing::setColorMode.
enum ExportColorMode : int16_t { kTrueColors = 0, kGreyLevels = 1, kBlackOnWhite = 2 };

/// An output device. Page coordinates are device units from the page's lower-left corner, x to the right and
/// y upwards. A device overrides what it can draw; arrays, texts and bitmaps stay the caller's.
class CDwgExport {
public:
    void setColorMode(int16_t mode) { colorMode = mode; }
    void setResolution(int32_t dotsPerInch) { resolution = dotsPerInch; }

    /// Sets a colour that reaches the device unmapped, whatever its colour mode is.
    void setEntityColor(COLORREF color) {
        const uint8_t mapping = colorMapping;
        const int16_t mode = colorMode;
        colorMapping = 0;
        colorMode = kTrueColors;
        setColor(color, -1);
        colorMapping = mapping;
        colorMode = mode;
    }

    virtual ~CDwgExport() = default;
    virtual void reserved1(int32_t) {}
    virtual bool query1() { return false; }

    /// Start and end a page. Whoever owns the device calls them, around the render.
    virtual bool beginDraw(int32_t, int32_t, int32_t, double /*width*/, double /*height*/, int32_t) {
        return false;
    }
    virtual bool endDraw() { return false; }

    /// Enclose the operations that draw one entity.
    virtual bool beginEntity(const char* /*name*/, const char* /*layer*/, const char* /*handle*/,
                             COLORREF /*color*/, const char* /*linetype*/, int32_t, int32_t, int32_t, int32_t,
                             int32_t) {
        return true;
    }
    virtual void endEntity() {}
    virtual void reserved2(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                           int32_t) {}

    /// Narrows the clip to the polygon until the matching endClip.
    virtual void setClipPolygon(int32_t /*count*/, const ExportVertex* /*vertices*/) {}
    virtual void endClip() {}

    /// Draws the bitmap into the rectangle whose lower-left corner is (x, y).
    virtual void drawImage(double /*x*/, double /*y*/, double /*width*/, double /*height*/, double,
                           int32_t /*pixelWidth*/, int32_t /*pixelHeight*/, int32_t, HBITMAP /*image*/,
                           double, double) {}
    virtual bool canDrawImage() { return false; }
    virtual void reserved3(ReservedArguments<44>) {}

    virtual void drawPoint(double /*x*/, double /*y*/, double /*z*/) {}
    virtual void moveTo(double /*x*/, double /*y*/, double /*z*/) {}
    virtual void lineTo(double /*x*/, double /*y*/, double /*z*/) {}
    /// A circular arc around (x, y, z); the angles are in radians.
    virtual void drawArc(double /*x*/, double /*y*/, double /*z*/, double /*radius*/, double /*startAngle*/,
                         double /*endAngle*/) {}
    virtual bool query2() { return true; }

    /// Fills the polygon of the vertices `first` to `last`, both included.
    virtual void drawPolygon(int32_t /*first*/, int32_t /*last*/, const ExportVertex* /*vertices*/) {}
    /// Fills `polygonCount` polygons as one shape; `counts` says how many of the vertices each takes.
    virtual void drawPolyPolygon(const ExportVertex* /*vertices*/, const int32_t* /*counts*/,
                                 uint32_t /*polygonCount*/) {}
    /// Whether the device draws filled polygons.
    virtual bool canFill() { return false; }
    virtual bool query3() { return false; }
    virtual void reserved4(ReservedArguments<56>) = 0;

    /// The colour of what follows; `colorIndex` is -1 for a colour that has no index.
    virtual void setColor(COLORREF /*color*/, int32_t /*colorIndex*/) {}
    /// The width of the lines that follow, in device units; 0 is the thinnest line.
    virtual void setLineWidth(double /*width*/) {}
    virtual bool query4() { return false; }
    virtual void reserved5(int32_t) {}
    virtual COLORREF backgroundColor() { return RGB(255, 255, 255); }

    virtual bool query5() { return false; }
    virtual bool query6() { return false; }
    virtual bool query7() { return true; }
    virtual bool query8() { return false; }
    virtual void reserved6(int32_t) {}
    virtual void reserved7(int32_t, int32_t, int32_t) {}
    virtual void reserved8(int32_t, int32_t) {}
    virtual void reserved9(int32_t) {}

    // TqIO reads the fields directly. Those without a comment are reserved for it and keep their defaults.
    int32_t spare1 = 0;
    uint8_t flag1 = 1;
    /// Polygons are not drawn.
    bool fillsDisabled = false;
    /// An ExportColorMode, which the device applies in setColor.
    int16_t colorMode = kTrueColors;
    uint8_t flag2 = 0;
    int32_t word1 = 0;
    uint8_t flag3 = 0;
    int32_t word2 = 0;
    uint8_t flag4 = 0;
    uint8_t flag5 = 0;
    int32_t spare2 = 0;
    /// Dots per inch.
    int32_t resolution = 72;
    int32_t word3 = 0;
    /// For TqIO: 1 when the device is rendered into at its own size.
    double scale = 100.0;
    uint8_t flag6 = 0;
    /// A second colour switch, for devices that map colours.
    uint8_t colorMapping = 0;
    uint8_t flag7 = 1;
};

static_assert(sizeof(ExportVertex) == 40 && offsetof(ExportVertex, y) == 8 &&
              offsetof(ExportVertex, z) == 16 && offsetof(ExportVertex, reserved) == 24);

// The fields follow the pointer to the virtual table. The alignment of `scale` evens out its two sizes.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(CDwgExport, spare1) == sizeof(void*));
static_assert(offsetof(CDwgExport, flag1) == sizeof(void*) + 4);
static_assert(offsetof(CDwgExport, fillsDisabled) == sizeof(void*) + 5);
static_assert(offsetof(CDwgExport, colorMode) == sizeof(void*) + 6);
static_assert(offsetof(CDwgExport, flag2) == sizeof(void*) + 8);
static_assert(offsetof(CDwgExport, word1) == sizeof(void*) + 12);
static_assert(offsetof(CDwgExport, flag3) == sizeof(void*) + 16);
static_assert(offsetof(CDwgExport, word2) == sizeof(void*) + 20);
static_assert(offsetof(CDwgExport, flag4) == sizeof(void*) + 24);
static_assert(offsetof(CDwgExport, flag5) == sizeof(void*) + 25);
static_assert(offsetof(CDwgExport, spare2) == sizeof(void*) + 28);
static_assert(offsetof(CDwgExport, resolution) == sizeof(void*) + 32);
static_assert(offsetof(CDwgExport, word3) == sizeof(void*) + 36);
static_assert(offsetof(CDwgExport, scale) == 48);
static_assert(offsetof(CDwgExport, flag6) == 56);
static_assert(offsetof(CDwgExport, colorMapping) == 57);
static_assert(offsetof(CDwgExport, flag7) == 58);
static_assert(sizeof(CDwgExport) == 64);
#pragma GCC diagnostic pop
