// Reading the text formats: lines, numbers, and how a reader gives up.
#pragma once

#include <fx/file.h>

#include <optional>
#include <string>

namespace tqio {

/// The contents of a file are not what its format asks for.
class FormatError : public CException {
public:
    using CException::CException;
};

/// Reads a file line by line, so that one of another format is turned down at its start whatever its size.
class LineReader {
public:
    explicit LineReader(CFile& file) : m_file(file) {}

    /// The next line without the white space around it, valid until the next call; nothing at the end of the
    /// file. Throws FormatError for a line too long to be text.
    std::optional<std::string_view> next();

private:
    CFile& m_file;
    std::string m_buffer;
    size_t m_position = 0;
};

std::string_view trimmed(std::string_view text);

/// Parse a whole text, whatever the locale, or throw FormatError. A number is refused when it is so large
/// that calculating with it could overflow.
double parseNumber(std::string_view text);
int parseInteger(std::string_view text);

} // namespace tqio
