/*
 * Checks the face list by making a font of each listed name and asking GDI about the font it
 * really selects, while the names already seen are kept to find repeats.
 */
#include "util/font_faces.h"

#include "support/test.h"

#include <fx/gdi.h>

namespace {

bool isTrueType(const CString& face) {
    LOGFONTA description{};
    description.lfCharSet = DEFAULT_CHARSET;
    fx::copyText(description.lfFaceName, LF_FACESIZE, face);
    const CFont font(description);
    const CScreenDC dc;
    const auto selected = dc.Select(font);
    TEXTMETRICA metrics;
    return GetTextMetricsA(dc, &metrics) && metrics.tmPitchAndFamily & TMPF_TRUETYPE;
}

} // namespace

TEST_CASE("listTrueTypeFaces names each TrueType face once, and no vertical one") {
    CStringArray seen;
    for (const CString& face : listTrueTypeFaces()) {
        CAPTURE(face);
        CHECK(isTrueType(face));
        CHECK_FALSE(fx::containsNoCase(seen, face));
        CHECK_FALSE(face.View().starts_with('@'));
        seen.push_back(face);
    }
    // An empty list would pass every check in the loop, so it is refused here.
    CHECK_FALSE(seen.empty());
}
