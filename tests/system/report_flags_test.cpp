/*
 * Reads the table of result flags from two documents held as resources, and checks that saved
 * reports follow it. The parsed rows serve twice: the two documents must agree, and then each row
 * gives the results to try and the flags to expect. For each result a new report is built with two
 * tasks, one with an item and one without, then saved, read back as text and searched for its
 * elements.
 */
#include "support/temp_folder.h"
#include "support/test.h"

#include <tqui/report.h>

#include <fx/file.h>

#include <map>
#include <sstream>

namespace {

/// The two documents that give the table of flags, as the test program's resources hold them.
enum { kReportHeader = 30200, kFormatsPage = 30201 };

std::string resourceText(int id) {
    const HRSRC resource = FindResourceA(nullptr, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(10));
    REQUIRE(resource);
    // Resource data has no terminating null, so the string is made from a pointer and a size.
    const HGLOBAL data = LoadResource(nullptr, resource);
    return {static_cast<const char*>(LockResource(data)), SizeofResource(nullptr, resource)};
}

/// One row of the table: the results it is about and the three flags, "none" for no Flag line.
struct FlagRow {
    // One row can stand for several results, and each of them must give the same three flags.
    std::vector<int> results;
    CString task;
    CString taskWithoutItems;
    CString item;

    bool operator==(const FlagRow&) const = default;
};

/// The rows of the table in a document, its own marks taken away: backticks, and "///" in a header.
std::vector<FlagRow> flagTable(const std::string& document) {
    // Pairs the names in the documents with their compiled values, so that a number which no
    // longer fits its name is noticed.
    static const std::map<CString, int> kNames = {
        {"kReportWritten", TqUI::kReportWritten},         {"kReportOpenFailed", TqUI::kReportOpenFailed},
        {"kReportWriteFailed", TqUI::kReportWriteFailed}, {"kReportUserBreak", TqUI::kReportUserBreak},
        {"kReportEmptyLayout", TqUI::kReportEmptyLayout}, {"kReportNotStarted", TqUI::kReportNotStarted},
        {"kReportOutOfMemory", TqUI::kReportOutOfMemory}, {"kReportMissingXref", TqUI::kReportMissingXref},
    };
    std::vector<FlagRow> rows;
    std::istringstream lines(document);
    for (std::string text; std::getline(lines, text);) {
        CString line = CString(text.c_str()).Replace("`", "").Trim();
        if (line.View().starts_with("///"))
            line = line.Mid(3).Trim();
        std::vector<CString> cells = line.Split("|");
        // Prose and tables of another width are passed over; a row starts with a bar and splits
        // into four cells.
        if (!line.View().starts_with("|") || cells.size() != 4)
            continue;
        for (CString& cell : cells)
            cell.Trim();
        const CString& first = cells[0];
        FlagRow row{{}, cells[1], cells[2], cells[3]};
        if (first == "any other") {
            // Four values to try for the row that covers results without a row of their own.
            row.results = {0, -1, 13, 99};
        } else if (const int result = std::atoi(first); result > 0) {
            // The cell holds the number, a space and the constant's name. A heading or a line of
            // dashes gives 0 from atoi and is skipped below.
            const CString name = first.Mid(first.Find(" ") + 1);
            CAPTURE(name);
            CHECK((kNames.contains(name) && kNames.at(name) == result));
            row.results = {result};
        } else {
            continue;
        }
        rows.push_back(row);
    }
    return rows;
}

/// The text of the first element of that name in a stretch of the report, or "none".
CString elementText(const CStringW& xml, const CStringW& name) {
    const size_t tag = xml.find(L"<" + name + L">");
    if (tag == xml.npos)
        return "none";
    // The 2 is for the angle brackets: "<Flag>" is 6 characters for a name of 4.
    const size_t start = tag + name.size() + 2;
    return fx::toAnsi(xml.substr(start, xml.find(L"</" + name + L">", start) - start));
}

CStringW between(const CStringW& xml, const CStringW& from, const CStringW& to) {
    const size_t start = xml.find(from);
    REQUIRE(start != xml.npos);
    // The stretch keeps its opening mark but not the closing one, and runs to the end of the text
    // if the closing one is absent. A later search inside the stretch can therefore start from the
    // same mark.
    return xml.substr(start, xml.find(to, start) - start);
}

} // namespace

template <>
struct doctest::StringMaker<FlagRow> {
    static String convert(const FlagRow& row) {
        return (toString(row.results) + ": " + toString(row.task) + ", " + toString(row.taskWithoutItems) +
                ", " + toString(row.item));
    }
};

TEST_CASE("a report writes each result with the flags of the table in its header and in the formats page") {
    const std::vector<FlagRow> table = flagTable(resourceText(kReportHeader));
    // Eight named results and the row for the others. A parser that finds nothing would otherwise
    // pass, as two empty tables are equal.
    REQUIRE(table.size() == 9);
    CHECK(flagTable(resourceText(kFormatsPage)) == table);

    const TempFolder folder;
    const CString path = folder.path("report.xml");
    for (const FlagRow& row : table) {
        for (const int result : row.results) {
            CAPTURE(result);
            ConversionReport* report = openReport("PDF");
            const fx::ScopeExit close([&] { closeReport(report); });
            ReportTask* withItem = addTaskToReport(report, L"a.dxf");
            addItemToTask(withItem, L"Model", L"a.pdf", result, 0);
            ReportTask* alone = addTaskToReport(report, L"b.dxf");
            // What a new task has is tested untouched.
            if (result != TqUI::kReportNotStarted) {
                // Index -1 means the task itself, so it also serves the task that has no items.
                setResultOfItem(getItemFromTask(withItem, -1), result);
                setResultOfItem(getItemFromTask(alone, -1), result);
            }
            REQUIRE(saveReportToFile(report, fx::toWide(path.View()).c_str(), "Maker"));

            const std::string bytes = fileContents(path);
            // The report is saved in 16-bit characters, so two bytes make one.
            CStringW xml(bytes.size() / 2, L'\0');
            bytes.copy(reinterpret_cast<char*>(xml.data()), xml.size() * 2);
            const CStringW first = between(xml, L"<file_1 Source=", L"</file_1>");
            const CStringW layout = between(first, L"<layout_1 ", L"</layout_1>");
            // The search stops at the layouts, or the flag of an item could be taken for that of
            // its task.
            CHECK(elementText(between(first, L"<file_1", L"<Layouts>"), L"Flag") == row.task);
            CHECK(elementText(layout, L"Flag") == row.item);
            // The item was added with an output path every time, but the report names it just for
            // a success.
            CHECK(elementText(layout, L"Output") == (row.item == "Succeed" ? "a.pdf" : "none"));
            CHECK(elementText(between(xml, L"<file_2 Source=", L"</file_2>"), L"Flag") ==
                  row.taskWithoutItems);
        }
    }
}
