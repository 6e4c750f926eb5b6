/*
 * Checks the expansion of macros, words between tildes that stand for parts of the date or for
 * names, at a fixed point in time. expanded() supplies that time, while the file and layout names
 * are global and stay set from one call to the next.
 */
#include "fixtures.h"

#include "support/locales.h"
#include "watermark/text_macros.h"

namespace {

/// The text as it expands on Saturday, 19 December 2026, at 13:05.
CString expanded(const char* text) {
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 19;
    local.tm_hour = 13;
    local.tm_min = 5;
    // A negative value lets mktime find out whether daylight saving time applies.
    local.tm_isdst = -1;
    CWaterMark mark;
    mark.Text = text;
    CString result = "stale";
    CHECK(mark.expandText(result, std::mktime(&local)));
    return result;
}

} // namespace

TEST_CASE("macros between tildes are replaced word by word") {
    CHECK(expanded("~full_filename filename layout~") == "[full_filename] [filename] [layout]");

    setWaterMarkFileName("C:\\dwg.old\\plan~1.dwg");
    setWaterMarkLayoutName("day");
    // Names go in as they are: the tilde in plan~1 and the layout called day are not expanded
    // again. In ~~~day~ the first two tildes make one and the third opens the macro.
    const std::pair<const char*, const char*> cases[] = {
        {"~yy/mm/dd hour:minute~", "26/12/19 13:05"},
        {"Printed ~day.month.year~", "Printed 19.Dec.2026"},
        {"~WW, Week~", "Sat, Saturday"},
        {"~filename~ - ~layout~", "plan~1 - day"},
        {"~full_filename~", "C:\\dwg.old\\plan~1.dwg"},
        {"~month2 see days _dd~", "Dec2 see days _dd"},
        {"day", "day"},
        {"100~~", "100~"},
        {"~~~day~", "~19"},
        {"~dd~~mm~", "1912"},
        {"~copy year", "copy 2026"},
        {"end~", "end"},
    };
    for (const auto& [text, expected] : cases)
        CHECK(expanded(text) == expected);
}

TEST_CASE("the trail byte of a double-byte character is neither a tilde nor a letter") {
    const bool doubleByte = isDoubleByteRun();
    // The literal is split because the digits 19 would otherwise continue the hex escape.
    CHECK(expanded("\x83~dd") == (doubleByte ? "\x83~dd"
                                             : "\x83"
                                               "19"));
    CHECK(expanded("~\x83xdd~") == (doubleByte ? "\x83x19" : "\x83xdd"));
}

TEST_CASE("a name is stored unless it is null or differs only in letter case") {
    CHECK(setWaterMarkFileName("Plan.dwg"));
    CHECK_FALSE(setWaterMarkFileName("PLAN.DWG"));
    CHECK_FALSE(setWaterMarkFileName(nullptr));
    CHECK(g_waterMarkFileName == "Plan.dwg");
    CHECK(setWaterMarkFileName(""));
}
