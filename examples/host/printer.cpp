#include "printer.h"

#include "gdi_device.h"
#include "settings.h"

#include <tqui/conversion_log.h>
#include <tqui/pen_sets.h>
#include <tqui/plot_style.h>

#include <shlobj.h>

namespace {

constexpr double kPointsPerInch = 72;

/// Readies TqIO's pens for the plot style, and tells how to render with it.
RenderStyle prepareStyle(const PlotStyleSettings& style, CDrawing& drawing, int dotsPerInch) {
    // TqIO keeps its pens for every later render, with what a preview or the last print left in them.
    CommonPenSets_Reset();
    if (style.usePenSet) {
        // A pen is its width in inches times these two wide: the printer's, not those of the preview.
        CommonPenSets_SetDPI(dotsPerInch);
        CommonPenSets_SetScale(1);
        // The table's widths in the printer's pixels, then a copy of the table for TqIO.
        TqUI::g_printPenSet.InitPenWidth(static_cast<short>(dotsPerInch));
        TqUI::g_printPenSet.UpdatePenSetsToTqIO();
    }
    // As in the preview, the line-weight scale may be meant for model space only.
    const bool unscaled = style.modelSpaceOnly && drawing.getCurrentLayout() > 0;
    return {style.usePlotStyle, style.usePenSet, unscaled ? 1 : style.lineWeightScale};
}

void printDrawing(HDC dc, const PrintJobParams& job, int dotsPerInch) {
    // Until the user confirms a plot style none is stored, and the result is false. The style then holds the
    // defaults with all colours black, as the preview and the plot-style dialog show them: print it as it is.
    PlotStyleSettings style;
    loadPlotStyleDialogFromRegistry(kPlotStyleKey, &style);

    const double width = job.selectedArea->width * job.scale;
    const double height = job.selectedArea->height * job.scale;
    const int quarterTurns = job.rotation >= 1 && job.rotation <= 3 ? job.rotation : 0;
    const bool sideways = quarterTurns % 2 == 1;
    GdiDevice device(dc, {job.offsetX + (sideways ? height : width) / 2,
                          (sideways ? width : height) / 2 - job.offsetY, 90.0 * quarterTurns});
    device.setColorMode(static_cast<int16_t>(style.colorMode));
    device.setResolution(dotsPerInch);
    renderArea(*job.drawing, *job.selectedArea, device, width, height,
               prepareStyle(style, *job.drawing, dotsPerInch));
}

/// On a page that is measured in points, as the lengths of watermarks are.
void printWatermarks(HDC dc, const Document& document, const PrintJobParams& job, int dotsPerInch) {
    const double pixelsPerPoint = dotsPerInch / kPointsPerInch;
    const auto width = static_cast<unsigned>(job.printableWidth / pixelsPerPoint);
    const auto height = static_cast<unsigned>(job.printableHeight / pixelsPerPoint);
    GdiDevice device(dc, {job.printableWidth / 2.0, job.printableHeight / 2.0, 0, pixelsPerPoint});
    device.beginDraw(0, 0, 0, width, height, 0);
    drawWaterMark(document.watermarks(), &device, width, height, document.path(), document.layoutName());
    device.endDraw();
}

CString recordsFolder() {
    return CString(getAppDataPath()) + "\\" + kLogSubfolder;
}

} // namespace

bool printPage(const Document& document, const PrintJobParams& job, const CString& outputFile) {
    const COwnedDC dc = TqUI::g_printPenSet.getPrintSetDlg().CreatePrinterDC();
    const DOCINFOA description{sizeof description, document.path(),
                               outputFile.IsEmpty() ? nullptr : outputFile.GetString(), nullptr, 0};
    if (!dc || StartDocA(dc, &description) <= 0)
        return false;
    if (StartPage(dc) > 0) {
        // The watermarks first: ink does not blend, so they go under the drawing.
        const int dotsPerInch = GetDeviceCaps(dc, LOGPIXELSY);
        printWatermarks(dc, document, job, dotsPerInch);
        printDrawing(dc, job, dotsPerInch);
        if (EndPage(dc) > 0)
            return EndDoc(dc) > 0;
    }
    AbortDoc(dc);
    return false;
}

bool Printer::print(const Document& document, const PrintJobParams& job, const CString& outputFile) {
    const CWaitCursor wait;
    const bool printed = printPage(document, job, outputFile);
    record(document, outputFile.IsEmpty() ? TqUI::g_printPenSet.getPrintSetDlg().GetDeviceName() : outputFile,
           printed);
    return printed;
}

CString Printer::reportPath() {
    return recordsFolder() + "\\report.xml";
}

void Printer::record(const Document& document, const CString& output, bool printed) {
    const auto wide = [](const CString& text) { return fx::toWide(text.View()); };
    ReportTask* task = addTaskToReport(m_report.get(), wide(document.path()).c_str());
    addItemToTask(task, wide(document.layoutName()).c_str(), wide(output).c_str(),
                  printed ? TqUI::kReportWritten : TqUI::kReportWriteFailed, 0);
    SHCreateDirectoryExA(nullptr, recordsFolder(), nullptr);
    saveReportToFile(m_report.get(), wide(reportPath()).c_str(), kProgramName);

    const CString log = "Drawing: " + document.path() + "\r\nLayout: " + document.layoutName() +
                        "\r\nOutput: " + output + "\r\nResult: " + (printed ? "printed" : "failed") + "\r\n";
    saveLogFile(kLogSubfolder, log.GetString(), log.GetLength());
}
