/*
 * Collects what became of each source file and saves it as XML. A report owns its tasks and
 * missing references, and a task owns its items; the free functions hand out pointers into that
 * tree and tolerate a null report, task or item. A report from openReport ends with closeReport,
 * after which those pointers are no longer valid. The counts are as old as the last countResults,
 * which saveToFile runs itself.
 */
#include "conversion/conversion_report.h"

#include "conversion/report_xml.h"
#include "util/whole_file.h"

#include <algorithm>

namespace {

constexpr int kMissingXrefType = 6;

CStringW orEmpty(const wchar_t* text) {
    return text ? text : L"";
}

} // namespace

// Fills the element just appended and returns that same element, so later changes through the
// reference reach the report.
ReportItem& ReportTask::addItem(ReportItem item) {
    return items.addTailOrThrow() = std::move(item);
}

void ReportTask::updateHasOutput() {
    hasOutput = std::ranges::any_of(items, &ReportItem::isWritten);
}

ReportTask& ConversionReport::addTask(CStringW sourceFile) {
    ReportTask& task = m_tasks.addTailOrThrow();
    task.name = std::move(sourceFile);
    return task;
}

void ConversionReport::addMissingXref(CStringW name) {
    m_missingXrefs.addTailOrThrow() = {std::move(name), {}, TqUI::kReportMissingXref, kMissingXrefType};
}

void ConversionReport::countResults() {
    // Starts from zero, so that counting again, as at a second save, does not add up.
    m_succeededCount = m_outputCount = 0;
    for (ReportTask& task : m_tasks) {
        task.updateHasOutput();
        // A task with three written items adds 1 here and 3 to the outputs; the task's own result
        // plays no part.
        m_succeededCount += task.hasOutput;
        m_outputCount += static_cast<int>(std::ranges::count_if(task.items, &ReportItem::isWritten));
    }
}

bool ConversionReport::saveToFile(const wchar_t* path, const char* maker) {
    // Comes before the formatting, since results may have been set through item pointers after the
    // last count.
    countResults();
    SYSTEMTIME now;
    GetLocalTime(&now);
    return replaceFile(path, bytesOf(formatReportXml(*this, maker, now)));
}

ConversionReport* openReport(const char* targetFormat) {
    return new ConversionReport(targetFormat);
}

void closeReport(ConversionReport* report) {
    delete report;
}

ReportTask* addTaskToReport(ConversionReport* report, const wchar_t* sourceFile) {
    return report ? &report->addTask(orEmpty(sourceFile)) : nullptr;
}

void addMissgingXRefToReport(ConversionReport* report, const wchar_t* name) {
    if (report)
        report->addMissingXref(orEmpty(name));
}

ReportItem* addItemToTask(ReportTask* task, const wchar_t* name, const wchar_t* output, int result,
                          int type) {
    return task ? &task->addItem({orEmpty(name), orEmpty(output), result, type}) : nullptr;
}

ReportItem* getItemFromTask(ReportTask* task, int index) {
    // A negative index gives the task itself, which is a ReportItem too, so the setters below also
    // work on tasks.
    return task && index >= 0 ? task->items.getAt(index) : task;
}

// A null name leaves the old one in place, whereas an empty one replaces it. The adders above turn
// null into an empty text instead.
void setNameOfItem(ReportItem* item, const wchar_t* name) {
    if (item && name)
        item->name = name;
}

void setOutputOfItem(ReportItem* item, const wchar_t* output) {
    if (item && output)
        item->output = output;
}

void setResultOfItem(ReportItem* item, int result) {
    if (item)
        item->result = result;
}

void setTypeOfItem(ReportItem* item, int type) {
    if (item)
        item->type = type;
}

// False means either that there is no report or that the file was not saved.
bool saveReportToFile(ConversionReport* report, const wchar_t* path, const char* maker) {
    return report && report->saveToFile(path, maker);
}
