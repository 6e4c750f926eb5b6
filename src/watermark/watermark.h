#pragma once

#include "watermark/glyph_outline.h"
#include "watermark/watermark_settings.h"

#include <ctime>

class CDwgExport;
class CMatrix2D;
class CMemoryStream;

/// One watermark: its settings, and the geometry that was last built from them.
class CWaterMark : public WaterMarkSettings {
public:
    CWaterMark() = default;
    CWaterMark(const CWaterMark&) = delete;
    /// Copies the settings alone; the geometry stays this record's own.
    CWaterMark& operator=(const CWaterMark& other);
    ~CWaterMark();

    // Storage (watermark_storage.cpp). A read that fails may have changed some of the settings.

    /// True when all the values of this index were there.
    bool readFromRegistry(int index);
    /// Writes the values of this index that do not already read as this watermark's.
    void writeToRegistry(int index) const;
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
    /// Copies that lie wholly outside `visibleY` are left out.
    bool draw(CDwgExport* device, uint32_t width, uint32_t height, double scale, Interval visibleY = {});
    /// Draws onto a context whose y points up. False only when the reference page has no area.
    bool renderToDC(HDC dc, uint32_t width, uint32_t height);

private:
    void freeTriangleStrips();

    CString m_outlineText;
    CLinkedList<CGlyphOutline> m_glyphs;
    CLinkedList<gpc_tristrip> m_strips;
    CString m_builtFileName;
    CString m_builtLayoutName;
};
