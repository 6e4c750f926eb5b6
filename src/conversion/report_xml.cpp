#include "conversion/report_xml.h"

#include "util/xml_text.h"

#include <tqio/tqio.h>

using namespace TqUI;
using std::to_wstring;

namespace {

/// Lays elements out one tag a line, indented by tabs. Texts and attributes come to it escaped.
class XmlLines {
public:
    /// An element with its text, on one line.
    void leaf(std::wstring_view name, std::wstring_view text) {
        line(L"<", name, L">", text, L"</", name, L">");
    }

    /// An element around those that `writeChildren` writes.
    void parent(std::wstring_view name, std::wstring_view attributes, auto writeChildren) {
        line(L"<", name, attributes, L">");
        ++m_depth;
        writeChildren();
        --m_depth;
        line(L"</", name, L">");
    }
    void parent(std::wstring_view name, auto writeChildren) { parent(name, {}, writeChildren); }

    CStringW takeText() { return std::move(m_text); }

private:
    void line(const auto&... pieces) {
        m_text.append(m_depth, L'\t');
        (m_text.append(pieces), ...);
        m_text.append(L"\r\n");
    }

    CStringW m_text = L"\uFEFF<?xml version=\"1.0\" encoding=\"UTF-16\" ?>\r\n";
    size_t m_depth = 0;
};

CStringW escapedPath(CStringW text) {
    escapeXmlTextW(text);
    return text;
}

CStringW escapedAnsi(const char* text) {
    CStringW wide = tq_A2U(text);
    escapeXmlMarkupW(wide);
    return wide;
}

CStringW attribute(const CStringW& name, const CStringW& value) {
    return L" " + name + L"=\"" + escapedPath(value) + L"\"";
}

CStringW fileTag(int number) {
    return L"file_" + to_wstring(number);
}

const wchar_t* itemFlag(int result) {
    switch (result) {
    case kReportWritten:
        return L"Succeed";
    case kReportWriteFailed:
        return L"Write file failed";
    case kReportUserBreak:
        return L"User break";
    case kReportEmptyLayout:
        return L"Empty layout";
    case kReportOutOfMemory:
        return L"Alloc memory failed";
    default:
        return L"Unknown error";
    }
}

/// Null for a result that only items have a text for.
const wchar_t* taskFlag(const ReportTask& task) {
    switch (task.result) {
    case kReportOpenFailed:
        return L"Open file failed";
    case kReportNotStarted:
        return task.items.isEmpty() ? L"Not started" : L"file opened";
    case kReportUserBreak:
    case kReportOutOfMemory:
        return itemFlag(task.result);
    default:
        return nullptr;
    }
}

void writeCounts(XmlLines& xml, const ConversionReport& report) {
    const int fileCount = report.tasks().getCount();
    xml.leaf(L"FileCount", to_wstring(fileCount));
    xml.leaf(L"Succeed_Count", to_wstring(report.succeededCount()));
    xml.leaf(L"Failed_Count", to_wstring(fileCount - report.succeededCount()));
    xml.leaf(L"Output_Count", to_wstring(report.outputCount()));
    xml.leaf(L"Missing_xref", to_wstring(report.missingXrefs().getCount()));
}

void writeNames(XmlLines& xml, const auto& entries) {
    int number = 0;
    for (const ReportItem& entry : entries)
        xml.leaf(fileTag(++number), escapedPath(entry.name));
}

void writeOutputs(XmlLines& xml, const CLinkedList<ReportTask>& tasks) {
    int number = 0;
    for (const ReportTask& task : tasks)
        for (const ReportItem& item : task.items)
            if (item.isWritten())
                xml.leaf(fileTag(++number), escapedPath(item.output));
}

void writeLayouts(XmlLines& xml, const CLinkedList<ReportItem>& items) {
    int number = 0;
    for (const ReportItem& item : items)
        xml.parent(L"layout_" + to_wstring(++number), attribute(L"name", item.name), [&] {
            xml.leaf(L"Flag", itemFlag(item.result));
            if (item.isWritten())
                xml.leaf(L"Output", escapedPath(item.output));
        });
}

void writeLog(XmlLines& xml, const CLinkedList<ReportTask>& tasks) {
    int number = 0;
    for (const ReportTask& task : tasks)
        xml.parent(fileTag(++number), attribute(L"Source", task.name), [&] {
            if (const wchar_t* flag = taskFlag(task))
                xml.leaf(L"Flag", flag);
            if (!task.items.isEmpty())
                xml.parent(L"Layouts", [&] { writeLayouts(xml, task.items); });
        });
}

} // namespace

CStringW formatReportXml(const ConversionReport& report, const char* maker, const SYSTEMTIME& time) {
    XmlLines xml;
    xml.parent(L"Report", [&] {
        xml.leaf(L"Date",
                 to_wstring(time.wYear) + L"." + to_wstring(time.wMonth) + L"." + to_wstring(time.wDay));
        xml.leaf(L"Time", to_wstring(time.wHour) + L":" + to_wstring(time.wMinute));
        xml.leaf(L"Maker", escapedAnsi(maker));
        xml.leaf(L"TargetFormat", escapedAnsi(report.targetFormat()));
        xml.parent(L"Result", [&] {
            writeCounts(xml, report);
            xml.parent(L"FileTotal", [&] { writeNames(xml, report.tasks()); });
            xml.parent(L"Outputted", [&] { writeOutputs(xml, report.tasks()); });
            xml.parent(L"MissingXref", [&] { writeNames(xml, report.missingXrefs()); });
            xml.parent(L"Log", [&] { writeLog(xml, report.tasks()); });
        });
    });
    CStringW text = xml.takeText();
    replaceForbiddenXmlCharacters(text);
    return text;
}
