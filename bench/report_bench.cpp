/*
 * Measures how building and saving a report grows with its items, and how far it stays above
 * merely writing the finished file. One large report is saved and read back before the timing,
 * which gives the bound its bytes. Then the large report, the small one and the plain write take
 * turns, all inside one temporary folder.
 */
#include "benchmark.h"

#include "support/temp_folder.h"
#include "util/whole_file.h"

#include <tqui/report.h>

#include <stdexcept>

namespace {

constexpr int kLayoutsPerDrawing = 10;

// Groups the items into tasks of ten, so 100,000 items make 10,000 tasks. A count that is not a
// multiple of ten would lose its remainder.
void buildAndSave(int itemCount, const CStringW& path) {
    ConversionReport* report = openReport("PDF");
    for (int drawing = 0; drawing < itemCount / kLayoutsPerDrawing; ++drawing) {
        ReportTask* task = addTaskToReport(report, L"C:\\Projects\\Harbour & Quay\\ground floor.dwg");
        for (int layout = 0; layout < kLayoutsPerDrawing; ++layout)
            addItemToTask(task, L"Sheet", L"C:\\Output\\ground floor-Sheet.pdf", TqUI::kReportWritten, 0);
    }
    const bool saved = saveReportToFile(report, path.c_str(), "Benchmark");
    // The report is closed before the result is looked at, so that a failed save does not leave it
    // open when the exception is thrown.
    closeReport(report);
    if (!saved)
        throw std::runtime_error("cannot save the report");
}

/// Both sizes and the bound take turns: measured apart, a busy moment of the machine on one side alone moved
/// the ratio between 6.5 and 12.5, while the time per item stays the same from 10,000 items to 200,000.
bench::Result measureGrowth() {
    const TempFolder folder;
    const auto pathFor = [&folder](const char* name) { return fx::toWide(folder.path(name).View()); };
    const CStringW large = pathFor("large.xml"), small = pathFor("small.xml"), bound = pathFor("bound.xml");
    buildAndSave(100'000, large);
    const auto bytes = readWholeFile(large.c_str());
    if (!bytes)
        throw std::runtime_error("cannot read the report back");

    const auto [largeTime, smallTime, boundTime] = bench::bestTimesInTurns(
        bench::kRounds, [&] { buildAndSave(100'000, large); }, [&] { buildAndSave(10'000, small); },
        [&] {
            if (!replaceFile(bound.c_str(), *bytes))
                throw std::runtime_error("cannot write the bound's file");
        });
    // Time in proportion to the items makes the first ratio about 10, which leaves the limit of 12
    // some room for noise.
    return {largeTime / smallTime, largeTime / boundTime};
}

const bench::Benchmark growth("building and saving a report: 100,000 items against 10,000", bench::atMost(12),
                              {"writing the file of its 100,000 items as it stands", std::nullopt},
                              measureGrowth);

} // namespace
