/*
 * Pairs each code line with its value line and groups the pairs into records. A record ends only
 * when the code that opens the next one is read, so next keeps that value in m_nextType and starts
 * the following call with it.
 */
#include "dxf_reader.h"

#include <algorithm>

namespace tqio {

namespace {

constexpr int kRecordCode = 0;
constexpr int kVariableCode = 9;
constexpr int kCommentCode = 999;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

std::string_view DxfRecord::text(int code, std::string_view fallback) const {
    const auto found = std::ranges::find(groups.rbegin(), groups.rend(), code, &Group::code);
    return found != groups.rend() ? found->value : fallback;
}

double DxfRecord::number(int code, double fallback) const {
    const std::string_view value = text(code);
    return value.empty() ? fallback : parseNumber(value);
}

int DxfRecord::integer(int code, int fallback) const {
    const std::string_view value = text(code);
    return value.empty() ? fallback : parseInteger(value);
}

WorldPoint DxfRecord::point(int code, WorldPoint fallback) const {
    return {number(code, fallback.x), number(code + 10, fallback.y), number(code + 20, fallback.z)};
}

const DxfRecord* DxfReader::next() {
    if (!m_started) {
        // A first line that is no number fails in parseInteger, likewise before m_started is set,
        // so isDxf stays false.
        const DxfRecord::Group first = readGroup();
        if (first.code != kRecordCode || first.value != "SECTION")
            throw FormatError("The file is not ASCII DXF.");
        m_nextType = first.value;
        m_started = true;
    }
    if (m_nextType == "EOF")
        return nullptr;

    m_record.type = m_nextType;
    m_record.groups.clear();
    DxfRecord::Group group = readGroup();
    // Code 9 ends a record as well, so each header variable becomes a record with its name as the
    // type.
    for (; group.code != kRecordCode && group.code != kVariableCode; group = readGroup())
        m_record.groups.push_back(std::move(group));
    m_nextType = std::move(group.value);

    // ENDSEC does not clear the section; it holds until the next SECTION record.
    if (m_record.type == "SECTION")
        m_section = m_record.text(2);
    return &m_record;
}

DxfRecord::Group DxfReader::readGroup() {
    const auto readLine = [this] {
        const std::optional<std::string_view> line = m_lines.next();
        if (!line)
            throw FormatError("The file is cut short.");
        return line->substr(line->starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
    };
    for (;;) {
        const int code = parseInteger(readLine());
        // The value is read even for a comment, or the lines would fall out of step.
        const std::string_view value = readLine();
        if (code != kCommentCode)
            return {code, std::string(value)};
    }
}

} // namespace tqio
