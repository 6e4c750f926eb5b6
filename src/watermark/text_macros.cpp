/*
 * Keeps the drawing and layout names and replaces the macros in a watermark's text. The text is
 * split at the tildes, what stands between two of them is split into words and single characters,
 * and each known word is replaced by a part of the time or by a stored name.
 */
#include "watermark/text_macros.h"

#include "util/paths.h"
#include "watermark/watermark.h"

namespace {

constexpr char kMacroMark = '~';

struct TimeWord {
    const char* word;
    const char* format;
};

constexpr TimeWord kTimeWords[] = {
    {"hour", "%H"}, {"minute", "%M"}, {"yy", "%y"},    {"mm", "%m"},   {"dd", "%d"},
    {"day", "%d"},  {"ww", "%a"},     {"month", "%b"}, {"week", "%A"}, {"year", "%Y"},
};

bool storeName(CString& stored, const char* name) {
    if (!name || stored.EqualsNoCase(name))
        return false;
    stored = name;
    return true;
}

// Gives an empty text when the time has no local form or when the result does not fit the buffer,
// for which strftime returns 0.
CString formatLocalTime(const char* format, std::time_t time) {
    char text[128];
    const std::tm* local = std::localtime(&time);
    return local && std::strftime(text, sizeof text, format, local) ? text : "";
}

// A word must match as a whole, in any letter case. An unknown one comes back as it was, and a
// name that is not set shows up as its word in brackets.
CString replacementOf(const CString& word, std::time_t now) {
    for (const auto& [timeWord, format] : kTimeWords)
        if (word.EqualsNoCase(timeWord))
            return formatLocalTime(format, now);
    if (word.EqualsNoCase("full_filename"))
        return g_waterMarkFileName.IsEmpty() ? CString("[full_filename]") : g_waterMarkFileName;
    if (word.EqualsNoCase("filename"))
        return g_waterMarkFileName.IsEmpty() ? CString("[filename]") : getFileBaseName(g_waterMarkFileName);
    if (word.EqualsNoCase("layout"))
        return g_waterMarkLayoutName.IsEmpty() ? CString("[layout]") : g_waterMarkLayoutName;
    return word;
}

// Letters are the ASCII ones only, so a word ends before a digit or the first byte of a
// double-byte character.
size_t leadingWordLength(std::string_view text) {
    return std::ranges::find_if_not(
               text, [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }) -
           text.begin();
}

} // namespace

bool setWaterMarkFileName(const char* path) {
    return storeName(g_waterMarkFileName, path);
}

bool setWaterMarkLayoutName(const char* name) {
    return storeName(g_waterMarkLayoutName, name);
}

CString CWaterMark::expandMacro(const CString& macro, std::time_t now) {
    CString result;
    for (std::string_view rest = macro.View(); !rest.empty();) {
        const size_t wordLength = leadingWordLength(rest);
        // What is no word goes over one whole character at a time: "year-mm" becomes "year", "-"
        // and "mm". Since the piece is never empty, the loop ends.
        const CString piece(rest.substr(0, wordLength ? wordLength : fx::characterLength(rest, 0)));
        result += wordLength ? replacementOf(piece, now) : piece;
        rest.remove_prefix(piece.GetLength());
    }
    return result;
}

bool CWaterMark::expandText(CString& expanded, std::time_t now) const {
    expanded.Empty();
    CString macro;
    bool inMacro = false;
    // By characters, since the trail byte of a double-byte character can have the value of the mark.
    for (std::string_view rest = Text.View(); !rest.empty();) {
        const std::string_view character = rest.substr(0, fx::characterLength(rest, 0));
        rest.remove_prefix(character.size());
        if (character.front() != kMacroMark) {
            (inMacro ? macro : expanded) += CString(character);
            continue;
        }
        // The exchange empties the macro for the next one. For "a~~b" the second mark finds it
        // empty and adds one tilde, giving "a~b".
        if (inMacro)
            expanded += macro.IsEmpty() ? CString(character) : expandMacro(std::exchange(macro, {}), now);
        inMacro = !inMacro;
    }
    // A macro that is still open at the end is expanded as if it were closed: "~dd" gives the day.
    expanded += expandMacro(macro, now);
    return true;
}
