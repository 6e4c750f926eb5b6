/*
 * Checks how CTextTable cuts lines into keys and values, finds them again and loads whole texts.
 * The two helpers turn the result and out parameter of lookup into an optional, so one comparison
 * covers both whether a key exists and what it holds. Single lines go through parseLine, whole
 * texts through loadFile or loadBuffer.
 */
#include "text/text_table.h"

#include "support/locales.h"
#include "support/temp_folder.h"
#include "support/test.h"

using namespace std::string_view_literals;

namespace {

std::optional<CString> textIn(const CTextTable& table, const char* key) {
    CString text;
    return table.lookup(key, text) ? std::optional(text) : std::nullopt;
}

std::optional<CString> parsed(const CString& line, const char* key) {
    CTextTable table;
    table.parseLine(line);
    return textIn(table, key);
}

} // namespace

TEST_CASE("A line is cut at its first equals sign, and its value is unescaped") {
    // Blanks around the key go, but the value keeps its own. In "%%%" the first two signs give one
    // percent sign and the third a line break.
    const std::pair<const char*, const char*> cases[] = {
        {"k=b=c", "b=c"},    {" \tk\v = v ", " v "},      {"k=", " "},
        {"k=100%%", "100%"}, {"k=One%Two", "One\r\nTwo"}, {"k=One\\nTwo", "One\nTwo"},
        {"k=%%%", "%\r\n"},  {"k=%%%%s\x01", "%%s%"},     {"k=C:\\temp", "C:\\temp"},
    };
    for (const auto& [line, text] : cases)
        CHECK(parsed(line, "k") == CString(text));

    // Without an equals sign, or with a key that is empty once trimmed, a line defines nothing.
    CHECK_FALSE(parsed("k", "k"));
    CHECK_FALSE(parsed("=x", ""));
    CHECK_FALSE(parsed(" =x", ""));
}

TEST_CASE("Keys ignore case, and the first definition wins") {
    CTextTable table;
    table.parseLine("OK=1");
    table.parseLine("ok=2");
    CHECK(textIn(table, "oK") == CString("1"));

    // "O" begins the stored key "OK" but must not match it, and a failed lookup leaves the
    // caller's text alone.
    CString text = "untouched";
    CHECK_FALSE(table.lookup("O", text));
    CHECK(text == "untouched");
}

TEST_CASE("A file's lines are trimmed and may be comments; a buffer's are taken as they are") {
    // The sv suffix keeps the length, so the text runs on past the embedded null, which ends a
    // line just as CR and LF do.
    constexpr auto kLanguage = "\r\n  // note=1\n  Key = Value  \0Next=2\rLast=3"sv;
    CTextTable table;

    SUBCASE("file") {
        const TempFolder folder;
        REQUIRE(table.loadFile(folder.write("a.lan", kLanguage)));
        CHECK_FALSE(textIn(table, "// note"));
        CHECK(textIn(table, "Key") == CString(" Value"));
    }
    SUBCASE("buffer") {
        REQUIRE(table.loadBuffer(kLanguage.data(), kLanguage.size()));
        CHECK(textIn(table, "// note") == CString("1"));
        CHECK(textIn(table, "Key") == CString(" Value  "));
    }
    CHECK(textIn(table, "Next") == CString("2"));
    CHECK(textIn(table, "Last") == CString("3"));
}

TEST_CASE("The trail byte of a double-byte character neither starts an escape nor has a case") {
    // In a single-byte run the backslash byte is a character of its own and forms a line-feed
    // escape with the "n".
    const CString value = kEndsInBackslashByte + "n";
    CHECK(parsed("k=" + value, "k") == (isDoubleByteRun() ? value : CString("\xD5\n")));
    CHECK(parsed("\xD5X=1", "\xD5x").has_value() == !isDoubleByteRun());
}
