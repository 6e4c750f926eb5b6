// The language table, in which the library looks up every caption, label and message.
//
// A language is 8-bit text with one "key=value" a line. Keys are trimmed and compared without regard to case,
// and the first definition of a key wins. In a value, "%" stands for CR LF, "\n" for LF and "%%" for a
// percent sign; an empty value is one space. Any other line is ignored.
//
// Each loader replaces the whole table. One that fails leaves it empty, so that every text is English again.
#pragma once

#include <tqui/api.h>

/// Loads a language file. Its lines are trimmed, and those that begin with "//" are comments.
/// False when the file cannot be read.
TQUI_FUNCTION bool InitLanguageDLL(const char* path);

/// Loads a resource of the type "LanguageText" from the host's executable, as a buffer.
/// False when there is none with this id.
TQUI_FUNCTION bool InitLanguageResDLL(int id);

/// Loads a language from memory. Its lines are taken as they are: none is trimmed and none is a comment.
/// A null buffer or a negative length empties the table. Always true.
TQUI_FUNCTION bool InitLanguageBufferDLL(const char* data, int length);

/// The text of a key, valid until the next load; `defaultText` itself when the key is null or not in the
/// table.
TQUI_FUNCTION const char* ReadLanguageTextDLL(const char* key, const char* defaultText);

/// Another name for ReadLanguageTextDLL.
TQUI_FUNCTION const char* languageText(const char* key, const char* defaultText);
