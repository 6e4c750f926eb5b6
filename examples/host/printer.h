#pragma once

#include "document.h"
#include "released.h"

#include <tqui/print_job.h>
#include <tqui/report.h>

/// Prints the page that the print dialog has set up, into `outputFile` unless that is empty.
bool printPage(const Document& document, const PrintJobParams& job, const CString& outputFile);

/// Prints, and keeps a record of it.
class Printer {
public:
    /// As printPage. Whatever comes of it, the report is brought up to date and a log is written.
    bool print(const Document& document, const PrintJobParams& job, const CString& outputFile);

    /// The report of all the prints since the program started.
    static CString reportPath();

private:
    void record(const Document& document, const CString& output, bool printed);

    Released<ConversionReport, closeReport> m_report{openReport("Print")};
};
