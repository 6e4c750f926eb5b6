// Reading 8-bit text from files. Any run of CR, LF and NUL bytes separates two lines, so no line is empty.
#pragma once

#include <fx/file.h>
#include <fx/string.h>

#include <optional>

/// The next line; the byte that ends it is consumed too. Empty only at the end of the file or after a read
/// error, so this result, and not the file's position, should end a loop.
CString readTextLine(CFile& file);

/// The text up to the next NUL, which is consumed too, or up to the end of the file or a read error.
CString readZeroTerminatedString(CFile& file);

/// All lines of a file, read while others may not write to it; nothing when it cannot be read.
std::optional<CStringArray> readTextLines(const char* path);

CStringArray splitTextLines(std::string_view text);
