// The conversion report: what became of each source file of a batch, saved as one UTF-16 XML file.
//
// Every handle points into its report and stays valid until closeReport. A function that is given a null
// handle does nothing, and returns null or false.
#pragma once

#include <tqui/api.h>

class ConversionReport;
/// A layout or other output of a source file, or the source file itself.
struct ReportItem;
/// A source file. Its handle is also that of its own item: see getItemFromTask.
struct ReportTask;

namespace TqUI {

/// The results that the report has a text for. Under Log, each task has a line `<Flag>text</Flag>` before its
/// Layouts, and each of its items one in its `layout_N` element; "none" is no such line. Each item with the
/// result "Succeed" then has `<Output>path</Output>`. Missing external references have no Flag.
///
/// | Result                | Task                | Task without items  | Item                |
/// |-----------------------|---------------------|---------------------|---------------------|
/// | 11 kReportWritten     | none                | none                | Succeed             |
/// | 12 kReportOpenFailed  | Open file failed    | Open file failed    | Unknown error       |
/// | 15 kReportWriteFailed | none                | none                | Write file failed   |
/// | 17 kReportUserBreak   | User break          | User break          | User break          |
/// | 20 kReportEmptyLayout | none                | none                | Empty layout        |
/// | 21 kReportNotStarted  | file opened         | Not started         | Unknown error       |
/// | 26 kReportOutOfMemory | Alloc memory failed | Alloc memory failed | Alloc memory failed |
/// | 30 kReportMissingXref | none                | none                | Unknown error       |
/// | any other             | none                | none                | Unknown error       |
enum ReportResult : int {
    /// Of an item. A source file counts as converted when at least one of its items has this result.
    kReportWritten = 11,
    /// Of a task.
    kReportOpenFailed = 12,
    /// Of an item.
    kReportWriteFailed = 15,
    kReportUserBreak = 17,
    /// Of an item.
    kReportEmptyLayout = 20,
    /// What a new task has, so an untouched task with items is written "file opened".
    kReportNotStarted = 21,
    kReportOutOfMemory = 26,
    /// What a missing external reference has.
    kReportMissingXref = 30,
};

} // namespace TqUI

/// An empty report of a conversion to the named format.
TQUI_FUNCTION ConversionReport* openReport(const char* targetFormat);
TQUI_FUNCTION void closeReport(ConversionReport* report);

/// Appends a source file that is not started yet. In all three functions that add, a null text is an empty
/// one.
TQUI_FUNCTION ReportTask* addTaskToReport(ConversionReport* report, const wchar_t* sourceFile);
/// Appends an external reference that was not found.
TQUI_FUNCTION void addMissgingXRefToReport(ConversionReport* report, const wchar_t* name);
/// Appends a layout with the path of the file written for it. The type is the host's own, and only stored.
TQUI_FUNCTION ReportItem* addItemToTask(ReportTask* task, const wchar_t* name, const wchar_t* output,
                                        int result, int type);

/// The item at a zero-based index, or null. A negative index gives the task's own item, at the task's
/// address: `setResultOfItem(getItemFromTask(task, -1), TqUI::kReportOpenFailed)`.
TQUI_FUNCTION ReportItem* getItemFromTask(ReportTask* task, int index);

/// A null text changes nothing.
TQUI_FUNCTION void setNameOfItem(ReportItem* item, const wchar_t* name);
TQUI_FUNCTION void setOutputOfItem(ReportItem* item, const wchar_t* output);
TQUI_FUNCTION void setResultOfItem(ReportItem* item, int result);
TQUI_FUNCTION void setTypeOfItem(ReportItem* item, int type);

/// Writes the report as it is now, in place of any earlier file. Paths are written with "/", and characters
/// that XML forbids as U+FFFD. After a failure the earlier file is as it was.
TQUI_FUNCTION bool saveReportToFile(ConversionReport* report, const wchar_t* path, const char* maker);
