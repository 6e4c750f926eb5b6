/*
 * Builds conversion reports through the exported functions and compares the XML that comes out.
 * Tasks are added to a report and items to a task, and the results given to them decide the flags,
 * the counts and the list of outputs. The fixture opens a report for each case, and the XML is
 * either formatted directly with a fixed time or saved to a temporary file and read back.
 */
#include "conversion/report_xml.h"
#include "support/temp_folder.h"
#include "support/test.h"

#include <fx/file.h>

namespace {

/// A report that is closed at the end of the test, and a file to save it to.
struct Report {
    // Runs also when a REQUIRE ends the test early. A case that swaps the report has to close the
    // earlier one itself.
    ~Report() { closeReport(report); }

    bool save(const char* maker = "Maker") {
        return saveReportToFile(report, fx::toWide(path.View()).c_str(), maker);
    }

    CStringW saved(const char* maker = "Maker") {
        REQUIRE(save(maker));
        const std::string bytes = fileContents(path);
        // The file is UTF-16, so two bytes make one character. The byte order mark stays in the
        // text as its first character.
        CStringW text(bytes.size() / 2, L'\0');
        bytes.copy(reinterpret_cast<char*>(text.data()), text.size() * 2);
        return text;
    }

    // Has to be declared before path, whose initial value asks the folder for a name.
    TempFolder folder;
    CString path = folder.path("report.xml");
    ConversionReport* report = openReport("PDF");
};

/// The text of the first element of that name, or "none".
CStringW textOf(const CStringW& xml, const CStringW& name) {
    // The closing bracket is part of the search, so an element with attributes, such as the file_1
    // of the log, is passed over.
    const size_t tag = xml.find(L"<" + name + L">");
    if (tag == xml.npos)
        return L"none";
    // The 2 is for the angle brackets: <Flag> takes 4 + 2 = 6 characters.
    const size_t start = tag + name.size() + 2;
    return xml.substr(start, xml.find(L"</" + name + L">", start) - start);
}

} // namespace

TEST_CASE_FIXTURE(Report, "a report lists its counts, sources, outputs, missing references and log") {
    ReportTask* plan = addTaskToReport(report, L"C:\\R&D\\plan.dwg");
    addItemToTask(plan, L"Model", L"C:\\out\\1.pdf", 11, 1);
    // Its result of 20 is no success, so this output appears neither in the log nor among the
    // outputs.
    addItemToTask(plan, L"\"A\" <1>", L"unwritten.pdf", 20, 1);
    // An item may start without name and output, which are filled in further down.
    ReportItem* late = addItemToTask(plan, nullptr, nullptr, 21, 1);
    ReportTask* site = addTaskToReport(report, L"site.dwg");
    addItemToTask(site, L"Model", L"3.pdf", 11, 1);
    // The index -1 gives the task itself, so site gets the result 15, for which a task has no
    // flag. The other two tasks get no result here: plan, which has items, reads "file opened",
    // and the third, which has none, "Not started".
    setResultOfItem(getItemFromTask(site, -1), 15);
    addTaskToReport(report, nullptr);
    addMissgingXRefToReport(report, L"x\\ref's.dwg");
    setNameOfItem(late, L"Late");
    setOutputOfItem(late, L"2.pdf");
    setResultOfItem(late, 11);
    // Null leaves the earlier text in place, so the item is still listed as "Late" with 2.pdf.
    setNameOfItem(late, nullptr);
    setOutputOfItem(late, nullptr);

    // The formatter takes a const report and writes the counts it finds, so counting has to come
    // first.
    report->countResults();
    // The fields are year, month, weekday, day, hour and minute: the 6 is the weekday and is left
    // out, and nothing is padded with zeros, which gives 2009.3.7 and 9:5.
    const CStringW xml = formatReportXml(*report, "Quillmark", {2009, 3, 6, 7, 9, 5, 0, 0});
    REQUIRE(xml[0] == 0xFEFF);
    // The byte order mark is cut off before the conversion to ANSI. The expected text is indented
    // by two spaces a level for reading, and the replacements at its end turn these into tabs and
    // the line ends into CR LF.
    CHECK(fx::toAnsi(xml.substr(1)) == CString(R"(<?xml version="1.0" encoding="UTF-16" ?>
<Report>
  <Date>2009.3.7</Date>
  <Time>9:5</Time>
  <Maker>Quillmark</Maker>
  <TargetFormat>PDF</TargetFormat>
  <Result>
    <FileCount>3</FileCount>
    <Succeed_Count>2</Succeed_Count>
    <Failed_Count>1</Failed_Count>
    <Output_Count>3</Output_Count>
    <Missing_xref>1</Missing_xref>
    <FileTotal>
      <file_1>C:/R&amp;D/plan.dwg</file_1>
      <file_2>site.dwg</file_2>
      <file_3></file_3>
    </FileTotal>
    <Outputted>
      <file_1>C:/out/1.pdf</file_1>
      <file_2>2.pdf</file_2>
      <file_3>3.pdf</file_3>
    </Outputted>
    <MissingXref>
      <file_1>x/ref&#39;s.dwg</file_1>
    </MissingXref>
    <Log>
      <file_1 Source="C:/R&amp;D/plan.dwg">
        <Flag>file opened</Flag>
        <Layouts>
          <layout_1 name="Model">
            <Flag>Succeed</Flag>
            <Output>C:/out/1.pdf</Output>
          </layout_1>
          <layout_2 name="&quot;A&quot; &lt;1&gt;">
            <Flag>Empty layout</Flag>
          </layout_2>
          <layout_3 name="Late">
            <Flag>Succeed</Flag>
            <Output>2.pdf</Output>
          </layout_3>
        </Layouts>
      </file_1>
      <file_2 Source="site.dwg">
        <Layouts>
          <layout_1 name="Model">
            <Flag>Succeed</Flag>
            <Output>3.pdf</Output>
          </layout_1>
        </Layouts>
      </file_2>
      <file_3 Source="">
        <Flag>Not started</Flag>
      </file_3>
    </Log>
  </Result>
</Report>
)")
                                           .Replace("  ", "\t")
                                           .Replace("\n", "\r\n"));
}

TEST_CASE_FIXTURE(Report, "a result has one flag for a task and one for an item, and each save counts anew") {
    // "none" is what textOf() answers when the element is not there at all.
    const struct {
        int result;
        CString ofTask;
        CString ofItem;
    } cases[] = {
        {11, "none", "Succeed"},
        {12, "Open file failed", "Unknown error"},
        {15, "none", "Write file failed"},
        {17, "User break", "User break"},
        {20, "none", "Empty layout"},
        {21, "file opened", "Unknown error"},
        {26, "Alloc memory failed", "Alloc memory failed"},
        {30, "none", "Unknown error"},
    };
    // The same task and item serve all rows, and the successful row comes first, so a count that
    // was not reset would show in the later ones.
    ReportTask* task = addTaskToReport(report, L"a.dwg");
    ReportItem* item = addItemToTask(task, L"Model", L"a.pdf", 0, 0);
    for (const auto& test : cases) {
        CAPTURE(test.result);
        setResultOfItem(task, test.result);
        setResultOfItem(item, test.result);
        const CStringW xml = saved();
        // The flag of the task stands before this tag and that of the item after it. Without the
        // cut, a task without a flag would seem to have the flag of its item.
        const size_t layouts = xml.find(L"<Layouts>");
        CHECK(fx::toAnsi(textOf(xml.substr(0, layouts), L"Flag")) == test.ofTask);
        CHECK(fx::toAnsi(textOf(xml.substr(layouts), L"Flag")) == test.ofItem);
        CHECK(textOf(xml, L"Succeed_Count") == (test.result == 11 ? L"1" : L"0"));
        CHECK(textOf(xml, L"Output_Count") == (test.result == 11 ? L"1" : L"0"));
        CHECK(xml.ends_with(L"\t</Result>\r\n</Report>\r\n"));
    }
}

TEST_CASE_FIXTURE(Report, "a report is well-formed whatever its texts hold") {
    // The exchange stores the new report before the old one is closed, so the fixture closes the
    // new one at the end.
    closeReport(std::exchange(report, openReport("<DWG\\\x02>")));
    // A control character, two noncharacters, a surrogate pair in the wrong order, then a tab, a
    // Chinese character and a proper pair that must survive, and a lone surrogate at the very end.
    addMissgingXRefToReport(report, L"\x1F|\xFFFE\xFFFF|\xDC00\xD800|\t\u56FE\U0001F4D0\xD800");
    const CStringW xml = saved("R&D\\\"Q\" 'x'");
    // The backslash stays here, while in file paths it becomes a slash.
    CHECK(textOf(xml, L"Maker") == L"R&amp;D\\&quot;Q&quot; &#39;x&#39;");
    CHECK(textOf(xml, L"TargetFormat") == L"&lt;DWG\\\uFFFD&gt;");
    CHECK(textOf(xml, L"file_1") == L"\uFFFD|\uFFFD\uFFFD|\uFFFD\uFFFD|\t\u56FE\U0001F4D0\uFFFD");
    // Without tasks the log holds only the line break and the indent of its end tag.
    CHECK(textOf(xml, L"Log") == L"\r\n\t\t");
}

TEST_CASE_FIXTURE(Report, "a report that cannot be saved leaves the earlier file") {
    REQUIRE(save());
    const std::string earlier = fileContents(path);
    // FF FE is the byte order mark of little-endian UTF-16.
    CHECK(earlier.starts_with("\xFF\xFE<"));

    // Changes the report, so that a save which did get through would change the file.
    addTaskToReport(report, L"a.dwg");
    CFile reader;
    // While this reader is open nobody can open the file for writing, but fileContents() can still
    // read it.
    REQUIRE(reader.Open(path, CFile::modeRead | CFile::shareDenyWrite));
    CHECK_FALSE(save());
    CHECK(fileContents(path) == earlier);

    CHECK_FALSE(saveReportToFile(report, nullptr, ""));
    // The folder does not exist, and saving does not create it.
    path = folder.path("missing\\report.xml");
    CHECK_FALSE(save());
}

TEST_CASE_FIXTURE(Report, "a task hands out its items, and its own for a negative index") {
    ReportTask* task = addTaskToReport(report, L"a.dwg");
    ReportItem* item = addItemToTask(task, L"Model", L"", 11, 1);
    // The two pointer types differ, so the addresses are compared: a task can be used as an item
    // at the same address.
    CHECK(static_cast<void*>(getItemFromTask(task, -2)) == static_cast<void*>(task));
    CHECK(getItemFromTask(task, 0) == item);
    CHECK(getItemFromTask(task, 1) == nullptr);
    setTypeOfItem(item, 4);
    CHECK(item->type == 4);
}

TEST_CASE("the report exports accept null handles") {
    CHECK(addTaskToReport(nullptr, L"a") == nullptr);
    CHECK(addItemToTask(nullptr, L"a", L"b", 11, 0) == nullptr);
    CHECK(getItemFromTask(nullptr, 0) == nullptr);
    CHECK_FALSE(saveReportToFile(nullptr, L"report.xml", ""));
    // From here on there is no result to check; the calls only have to return.
    addMissgingXRefToReport(nullptr, L"a");
    setNameOfItem(nullptr, L"a");
    setOutputOfItem(nullptr, L"a");
    setResultOfItem(nullptr, 11);
    setTypeOfItem(nullptr, 1);
    closeReport(nullptr);
}
