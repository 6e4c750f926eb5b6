#pragma once

#include <fx/string.h>
#include <tqui/linked_list.h>
#include <tqui/report.h>

struct ReportItem {
    CStringW name;
    CStringW output;
    int result = TqUI::kReportNotStarted;
    int type = 0;

    bool isWritten() const { return result == TqUI::kReportWritten; }
};

struct ReportTask : ReportItem {
    CLinkedList<ReportItem> items;
    /// Whether one of the items was written, as of the last updateHasOutput.
    bool hasOutput = false;

    ReportItem& addItem(ReportItem item);
    void updateHasOutput();
};

class ConversionReport {
public:
    explicit ConversionReport(CString targetFormat) : m_targetFormat(std::move(targetFormat)) {}

    ReportTask& addTask(CStringW sourceFile);
    void addMissingXref(CStringW name);

    const CLinkedList<ReportTask>& tasks() const { return m_tasks; }
    const CLinkedList<ReportItem>& missingXrefs() const { return m_missingXrefs; }
    const CString& targetFormat() const { return m_targetFormat; }

    /// Brings the two counts and every task's hasOutput up to date.
    void countResults();
    /// The tasks with an output.
    int succeededCount() const { return m_succeededCount; }
    /// The items that were written.
    int outputCount() const { return m_outputCount; }

    [[nodiscard]] bool saveToFile(const wchar_t* path, const char* maker);

private:
    CLinkedList<ReportTask> m_tasks;
    CLinkedList<ReportItem> m_missingXrefs;
    CString m_targetFormat;
    int m_succeededCount = 0;
    int m_outputCount = 0;
};
