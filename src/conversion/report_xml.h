#pragma once

#include "conversion/conversion_report.h"

/// The text of the report file, from its byte-order mark on. The report's results must have been counted.
CStringW formatReportXml(const ConversionReport& report, const char* maker, const SYSTEMTIME& time);
