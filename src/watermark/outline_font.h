#pragma once

#include <fx/gdi.h>

#include <vector>

/// What a text is laid out in. The sizes are font units: the height of a cell and the average width.
struct FontDescription {
    const char* faceName;
    int height;
    int width;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

/// A font that is asked for the outlines of its characters. One serves a whole text.
class COutlineFont {
public:
    explicit COutlineFont(const FontDescription& description);

    /// The character's GGO_NATIVE data. Empty when it has no outline, the face name was null or the font
    /// could not be made.
    std::vector<BYTE> nativeOutline(UINT code, GLYPHMETRICS& metrics) const;

private:
    CMemoryDC m_dc;
    CFont m_font;
    CSelection m_selection;
};
