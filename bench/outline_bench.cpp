/*
 * Compares building a watermark's whole outline with building its glyph outlines alone, on the
 * same text and angle. A build that fails throws, so that its time never reaches the report.
 */
#include "benchmark.h"

#include "watermark/watermark.h"

#include <fx/exception.h>

namespace {

/// Words and figures as a title block has them, in lines of 80 characters.
CString thousandCharacters() {
    constexpr std::string_view kWords = "Ground floor plan, revision 7: 1:50 DRAFT (not for construction) "
                                        "Quillmark 2026 & partners. ";
    CString text;
    // Only the characters from kWords count towards the 1000. The breaks come on top: one at each
    // of 80, 160 and so on to 960, 12 in all, which makes 1024 characters.
    for (int count = 0; count < 1000; ++count) {
        if (count > 0 && count % 80 == 0)
            text += "\r\n";
        text += kWords[count % kWords.size()];
    }
    return text;
}

double outlineOverGlyphs() {
    CWaterMark mark;
    mark.Text = thousandCharacters();
    mark.Angle = 30;
    const auto [outline, glyphs] = bench::bestTimesInTurns(
        bench::kRounds,
        [&] {
            if (!mark.buildOutline())
                throw CException("The outline was not built.");
        },
        [&] {
            Point2D pen;
            mark.buildGlyphOutlines(mark.Text, {mark.Font, 600, 300}, pen, 3);
        });
    return outline / glyphs;
}

const bench::Benchmark
    outline("watermark: buildOutline of a 1,000-character text / its glyph outlines alone, the lower bound",
            bench::atMost(2), outlineOverGlyphs);

} // namespace
