#include "util/font_faces.h"

#include <fx/gdi.h>

namespace {

constexpr char kVerticalFacePrefix = '@';

int CALLBACK collectFace(const LOGFONTA* font, const TEXTMETRICA*, DWORD type, LPARAM data) {
    auto& faces = *reinterpret_cast<CStringArray*>(data);
    const char* name = font->lfFaceName;
    // A face comes once for each of its character sets.
    if (type & TRUETYPE_FONTTYPE && name[0] != kVerticalFacePrefix && !fx::containsNoCase(faces, name))
        faces.emplace_back(name);
    return TRUE;
}

} // namespace

CStringArray listTrueTypeFaces() {
    LOGFONTA everyFamily{};
    everyFamily.lfCharSet = DEFAULT_CHARSET;
    CStringArray faces;
    EnumFontFamiliesExA(CScreenDC(), &everyFamily, collectFace, reinterpret_cast<LPARAM>(&faces), 0);
    return faces;
}
