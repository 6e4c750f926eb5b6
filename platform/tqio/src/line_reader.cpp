/*
 * Cuts a file into trimmed lines and parses numbers strictly. next serves lines from the buffer
 * and reads another chunk only when no line break is left in it, moving the unfinished line to the
 * front first.
 */
#include "line_reader.h"

#include <charconv>
#include <cmath>

namespace tqio {

namespace {

/// The bytes read at a time, and the longest line.
constexpr size_t kChunkSize = 16 * 1024;
constexpr double kLargestNumber = 1e50;

template <class T>
T parse(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The negated comparison also refuses NaN, and the check of the end refuses trailing text such
    // as "12x".
    if (result.ec != std::errc() || result.ptr != end || !(std::fabs(value) <= kLargestNumber))
        throw FormatError("A number is damaged.");
    return value;
}

} // namespace

std::optional<std::string_view> LineReader::next() {
    size_t end = m_buffer.find('\n', m_position);
    if (end == std::string::npos) {
        // This moves the bytes that the previous line's view points to, hence its short life.
        m_buffer.erase(0, std::exchange(m_position, 0));
        const size_t kept = m_buffer.size();
        m_buffer.resize(kept + kChunkSize);
        m_buffer.resize(kept + m_file.Read(m_buffer.data() + kept, kChunkSize));
        if (m_buffer.empty())
            return std::nullopt;
        // The kept bytes hold no line break, so the search starts behind them.
        end = std::min(m_buffer.find('\n', kept), m_buffer.size());
    }
    const std::string_view line(m_buffer.data() + m_position, end - m_position);
    if (line.size() >= kChunkSize)
        throw FormatError("The file is not text.");
    // After a last line without a break this is one past the buffer's end, which find and erase
    // both accept.
    m_position = end + 1;
    return trimmed(line);
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

double parseNumber(std::string_view text) {
    return parse<double>(text);
}

int parseInteger(std::string_view text) {
    return parse<int>(text);
}

} // namespace tqio
