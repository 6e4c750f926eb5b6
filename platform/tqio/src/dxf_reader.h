#pragma once

#include "line_reader.h"

#include <tqio/tqio.h>

namespace tqio {

/// An entity, a table entry, a header variable or a section mark, with the groups that follow it.
struct DxfRecord {
    struct Group {
        int code;
        std::string value;
    };

    /// The value of the last group of a code. Numbers throw FormatError when they are damaged.
    std::string_view text(int code, std::string_view fallback = {}) const;
    double number(int code, double fallback = 0) const;
    int integer(int code, int fallback = 0) const;
    /// The point whose x has the code; y and z are 10 and 20 above it.
    WorldPoint point(int code, WorldPoint fallback = {}) const;

    std::string type;
    std::vector<Group> groups;
};

/// Splits an ASCII DXF file into records.
class DxfReader {
public:
    explicit DxfReader(CFile& file) : m_lines(file) {}

    /// The next record, valid until the next call, or null at the EOF mark. Throws FormatError when the file
    /// is not DXF, is damaged, or ends before that mark.
    const DxfRecord* next();

    /// The section of the last record.
    const std::string& section() const { return m_section; }
    /// Whether the file has started as DXF does.
    bool isDxf() const { return m_started; }

private:
    DxfRecord::Group readGroup();

    LineReader m_lines;
    DxfRecord m_record;
    std::string m_nextType;
    std::string m_section;
    bool m_started = false;
};

} // namespace tqio
