#include "benchmark.h"

#include "support/temp_folder.h"

#include <tqui/report.h>

#include <stdexcept>

namespace {

constexpr int kLayoutsPerDrawing = 10;

void buildAndSave(int itemCount, const CStringW& path) {
    ConversionReport* report = openReport("PDF");
    for (int drawing = 0; drawing < itemCount / kLayoutsPerDrawing; ++drawing) {
        ReportTask* task = addTaskToReport(report, L"C:\\Projects\\Harbour & Quay\\ground floor.dwg");
        for (int layout = 0; layout < kLayoutsPerDrawing; ++layout)
            addItemToTask(task, L"Sheet", L"C:\\Output\\ground floor-Sheet.pdf", TqUI::kReportWritten, 0);
    }
    const bool saved = saveReportToFile(report, path.c_str(), "Benchmark");
    closeReport(report);
    if (!saved)
        throw std::runtime_error("cannot save the report");
}

double measureGrowth() {
    const TempFolder folder;
    const auto timeFor = [&folder](int itemCount) {
        const CStringW path = fx::toWide(folder.path(CString::Format("%d.xml", itemCount)).View());
        return bench::bestTime([&] { buildAndSave(itemCount, path); });
    };
    return timeFor(100'000) / timeFor(10'000);
}

const bench::Benchmark growth("building and saving a report: 100,000 items against 10,000", bench::atMost(12),
                              measureGrowth);

} // namespace
