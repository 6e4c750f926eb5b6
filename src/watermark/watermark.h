#pragma once

#include "watermark/glyph_outline.h"
#include "watermark/watermark_settings.h"

#include <ctime>
#include <memory>
#include <optional>

class CDwgExport;
class CMatrix2D;
class CMemoryStream;
class Stamp;

/// One watermark: its settings, and the geometry that was last built from them.
class CWaterMark : public WaterMarkSettings {
public:
    CWaterMark();
    CWaterMark(const CWaterMark&) = delete;
    /// Copies the settings alone; the geometry stays this record's own.
    CWaterMark& operator=(const CWaterMark& other);
    ~CWaterMark();

    // Storage (watermark_storage.cpp; the registry list is read and written as a whole there). A read that
    // fails may have changed some of the settings.

    bool readFromStream(CMemoryStream& stream);
    bool writeToStream(CMemoryStream& stream) const;

    // Macros (text_macros.cpp).

    /// The text with its macros replaced; two tildes in a row are one. Always true.
    bool expandText(CString& expanded, std::time_t now = std::time(nullptr)) const;
    /// Replaces the known words in what stands between two tildes.
    static CString expandMacro(const CString& macro, std::time_t now = std::time(nullptr));

    // Geometry.

    /// Expands the text, lays it out, turns it and cuts it into triangles. False for a blank text.
    bool buildOutline();
    /// Whether buildOutline last ran with the drawing and layout names that hold now.
    bool isBuiltForCurrentNames() const;
    /// Replaces the glyphs by those of a text that starts at `pen`. False only for a null text.
    bool buildGlyphOutlines(const char* text, const FontDescription& font, Point2D& pen, int splineSteps);
    /// One entry for each glyph that could be triangulated; false when there is none.
    bool buildTriangleStrips();
    void clearOutline();
    bool isOutlineEmpty() const { return m_glyphs.isEmpty(); }

    /// Maps the glyphs, but not the strips.
    void transform(const CMatrix2D& matrix);
    /// Moves the glyphs and the strips.
    void translate(double dx, double dy);
    /// Widens the bounds by every point. While `noPointYet` is set they mean nothing; the first point clears
    /// it.
    void getBounds(double& minX, double& minY, double& maxX, double& maxY, bool& noPointYet) const;

    /// The expanded text that the glyphs were built from.
    const CString& outlineText() const { return m_outlineText; }
    const CLinkedList<CGlyphOutline>& glyphs() const { return m_glyphs; }
    const CLinkedList<gpc_tristrip>& strips() const { return m_strips; }

    // Drawing (watermark_drawing.cpp).

    /// Draws one entity on an output of `width` by `height` device units, of which a point is `scale`. False,
    /// before the device is called, when the text has no outline or SameScale lacks a page height.
    /// Glyphs far below a device unit are drawn as the dots that they cover. A draw that is given what can
    /// show is one onto a bitmap of the library's own, a pixel to the unit, and leaves out what lies wholly
    /// outside `visible`.
    bool draw(CDwgExport* device, uint32_t width, uint32_t height, double scale, const Box2D& visible = {});
    /// Draws onto a context whose y points up. False only when the reference page has no area.
    bool renderToDC(HDC dc, uint32_t width, uint32_t height);

private:
    void freeTriangleStrips();
    void forgetPlacement();

    CString m_outlineText;
    CLinkedList<CGlyphOutline> m_glyphs;
    CLinkedList<gpc_tristrip> m_strips;
    // What a draw works out, and the draws of the other bands of a page reuse, until the outline changes: its
    // size once its lower left corner is at (0, 0), and its geometry at the latest scale.
    std::optional<Point2D> m_extent;
    std::unique_ptr<Stamp> m_stamp;
    CString m_builtFileName;
    CString m_builtLayoutName;
};
