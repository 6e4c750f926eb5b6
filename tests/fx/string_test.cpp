/*
 * Pins down the edges of string handling: ranges outside the text, null, neighbouring separators,
 * a full buffer and double-byte characters. The last test holds two sets of expected results and
 * picks one by the kind of run.
 */
#include "support/locales.h"
#include "support/test.h"

TEST_CASE("CString clamps substrings to the text") {
    const CString text = "abcdef";
    CHECK(text.Left(2) == "ab");
    CHECK(text.Left(-1) == "");
    CHECK(text.Mid(4, 10) == "ef");
    CHECK(text.Mid(7) == "");
    CHECK(CString(static_cast<const char*>(nullptr)).IsEmpty());
}

TEST_CASE("CString trims, splits and replaces") {
    CHECK(CString(" \t\v a b\r\n\f").Trim() == "a b");
    CHECK(CString("  ").Trim() == "");
    // Either character separates, empty pieces are dropped, and the space is kept.
    CHECK(CString("=a==b| c|").Split("=|") == CStringArray{"a", "b", " c"});
    // The first two signs become four and the third has no partner: 4 + 1 = 5.
    CHECK(CString("%%%").Replace("%%", "%%%%") == "%%%%%");
    CHECK(CString::Format("%0600d", 7).GetLength() == 600);
}

TEST_CASE("CStrings sort by their text, not by their address") {
    CStringArray texts = {"c", "a", "b"};
    std::ranges::sort(texts);
    CHECK(texts == CStringArray{"a", "b", "c"});
}

TEST_CASE("copyText never passes the end of its buffer") {
    char buffer[] = "......";
    // Four bytes hold three characters and the null; the dots show that nothing was written behind
    // them.
    CHECK_FALSE(fx::copyText(buffer, 4, "abcd"));
    CHECK(std::string_view(buffer, 6) == std::string_view("abc\0..", 6));
    CHECK(fx::copyText(buffer, 4, "xyz"));
}

TEST_CASE("the trail byte of a double-byte character is no character of its own") {
    // In code page 936 the two bytes after "a" are one character whose trail byte is a backslash.
    const CString text = "a\x95\\";
    const bool doubleByte = isDoubleByteRun();
    CHECK(text.Find('\\') == (doubleByte ? -1 : 2));
    CHECK(text.FindLastOf("\\") == (doubleByte ? -1 : 2));
    CHECK(text.EndsWith('\\') == !doubleByte);
    // Two bytes would cut the character in half, so it is dropped whole.
    CHECK(text.Truncated(2) == (doubleByte ? "a" : "a\x95"));
    CHECK(CString(text).Replace("\\", "/") == (doubleByte ? "a\x95\\" : "a\x95/"));
    CHECK((text + "b").Split("\\").size() == (doubleByte ? 1 : 2));
}
