/*
 * Runs the escaping functions on copies of a text and compares the results, down to single bytes.
 */
#include "util/xml_text.h"

#include "support/locales.h"
#include "support/test.h"

namespace {

// Text is deduced from the function alone, so a literal can be passed and converts to that
// function's string type.
template <class Text>
Text after(void (*escape)(Text&), std::type_identity_t<Text> text) {
    escape(text);
    return text;
}

} // namespace

TEST_CASE("XML escaping writes entities, and a slash for a backslash") {
    const CString raw = "a<b&\"c\"\\d'>&amp;";
    const CString escaped = "a&lt;b&amp;&quot;c&quot;/d&#39;&gt;&amp;amp;";
    CHECK(after(escapeXmlText, raw) == escaped);
    CHECK(after(escapeXmlTextUPlus, raw) == escaped);
    // The low bytes of the two last characters are those of "<" and of a backslash.
    CHECK(after(escapeXmlTextW, fx::toWide(raw.View()) + L"\x4E3C\x015C") ==
          fx::toWide(escaped.View()) + L"\x4E3C\x015C");
}

TEST_CASE("escapeXmlTextUPlus writes high bytes in pairs, the second first") {
    // The bytes B0 A1 become A1B0. A high byte takes even a low one as its partner: 80 and the
    // tab, 09, give 980. The final E9 has no partner and is written with 00.
    CHECK(after(escapeXmlTextUPlus, "x\xB0\xA1<\x80\ty\xE9") == "xU+A1B0&lt;U+980yU+00E9");
}

TEST_CASE("XML escaping leaves the trail byte of a double-byte character alone") {
    CHECK(after(escapeXmlText, kEndsInBackslashByte + "\\") == (isDoubleByteRun() ? "\xD5\\/" : "\xD5//"));
    // "<" is too low to be a trail byte, so it is escaped after D5 in either run.
    CHECK(after(escapeXmlText, "\xD5<") == "\xD5&lt;");
}
