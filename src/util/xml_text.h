// Escaping text for XML, in place. The five special characters become entities, and a backslash becomes "/".
#pragma once

#include <fx/string.h>

void escapeXmlTextW(CStringW& text);
void escapeXmlText(CString& text);

/// As escapeXmlTextW, but backslashes stay.
void escapeXmlMarkupW(CStringW& text);

/// Puts U+FFFD in place of what no XML document may hold, escaped or not: control characters other than tab,
/// CR and LF, unpaired surrogates, U+FFFE and U+FFFF.
void replaceForbiddenXmlCharacters(CStringW& text);

/// Also writes each byte from 0x80 up together with the next one as "U+", the next byte and this byte, each
/// in hexadecimal without leading zeros. Such a byte at the end of the text is written as "U+00" and the
/// byte.
void escapeXmlTextUPlus(CString& text);
