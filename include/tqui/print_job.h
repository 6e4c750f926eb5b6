// The print dialog, and the record in which it hands a print job to the host.
//
// The host does the printing: from the record; from the printer of TqUI::g_printPenSet.getPrintSetDlg(),
// whose device mode holds the number of copies (dmCopies of the DEVMODEA in m_pd.hDevMode, not m_pd.nCopies),
// which a context from its CreatePrinterDC hands to the printer's driver; and from the plot style that the
// dialog keeps below the host's registry root, in "PrintCfg\plot". The host loads that style itself, with
// loadPlotStyleDialogFromRegistry, and prints with the record that it fills even when it returns false: until
// the user confirms a plot style none is stored, and the record then has the defaults in black, as the
// preview shows them. currentPlotStyle() is no stand-in: a false load leaves it as it was, in true colours
// unless a style was loaded or saved before.
//
//     initPrintManager(&job);
//     int result;
//     while ((result = showPrintManager()) == TqUI::kPickWindow) {
//         job.windowArea = letTheUserPickAWindow();
//         job.windowAreaUnset = false;
//     }
//     releasePrintManager();
//     if (result == TqUI::kOk)
//         print(job);
#pragma once

#include <tqui/api.h>

#include <fx/wnd.h>
#include <tqio/tqio.h>

#include <cstddef>
#include <cstdint>

/// Two opposite corners, then the width and the height, in drawing units.
using PrintArea = DrawingArea;

/// Posted to the host's window while the dialog is open, after selectedArea was set. wParam is 1 for the
/// window area and 0 for the other two.
constexpr UINT WM_PRINT_AREA_CHANGED = 0x80C3;

/// Belongs to the host, which fills the drawing, the areas and the last two fields. The dialog fills the rest
/// as the user works, so they make a job only after showPrintManager has answered kOk.
struct PrintJobParams {
    CDrawing* drawing = nullptr;
    /// No window has been picked, so the dialog copies the display area into windowArea. When false, it
    /// leaves windowArea alone, and opens on it once it has saved its settings, as it does before every pick.
    bool windowAreaUnset = true;
    /// layoutArea is valid, and is offered.
    bool hasLayout = false;
    PrintArea windowArea = {};
    PrintArea displayArea = {};
    PrintArea layoutArea = {};

    /// One of the three.
    PrintArea* selectedArea = nullptr;
    /// The whole sheet, in printer pixels.
    int32_t physicalWidth = 0;
    int32_t physicalHeight = 0;
    /// The part of it that can be printed on, in printer pixels.
    int32_t printableWidth = 0;
    int32_t printableHeight = 0;
    /// The same part in inches or in millimetres, whichever the dialog shows.
    double paperWidth = 0;
    double paperHeight = 0;
    /// The library never touches the reserved fields.
    double reserved1[2] = {};
    /// Printer pixels per drawing unit. TqIO renders selectedArea onto a page of its width times scale by
    /// its height times scale printer pixels, y upwards from the lower-left corner (see <tqio/tqio.h>).
    double scale = 0;
    /// Where the turned page's top-left corner lies from that of the printable part, in printer pixels:
    /// offsetX to the right and offsetY upwards. In a printer's context, whose origin is the printable
    /// part's top-left corner and whose y runs down, the page's corner is at (offsetX, -offsetY).
    int32_t offsetX = 0;
    int32_t offsetY = 0;
    /// Quarter turns counter-clockwise of the page about its centre, before the offsets place it. Any value
    /// but 1, 2 and 3 means none.
    int32_t rotation = 0;
    int32_t reserved2 = 0;

    /// What the check box starts with, and then the user's choice. The library writes no file: the host
    /// asks for a file name and hands it to StartDoc as lpszOutput.
    bool printToFile = false;
    /// Gets WM_PRINT_AREA_CHANGED. May be null.
    CWnd* hostWindow = nullptr;
};

// The second term of each offset is what the wider pointers of a 64-bit build add.
static_assert(offsetof(PrintJobParams, windowAreaUnset) == sizeof(void*));
static_assert(offsetof(PrintJobParams, hasLayout) == sizeof(void*) + 1);
static_assert(offsetof(PrintJobParams, windowArea) == 8 + 2 * (sizeof(void*) - 4));
static_assert(offsetof(PrintJobParams, displayArea) == 72 + 2 * (sizeof(void*) - 4));
static_assert(offsetof(PrintJobParams, layoutArea) == 136 + 2 * (sizeof(void*) - 4));
static_assert(offsetof(PrintJobParams, selectedArea) == 200 + 2 * (sizeof(void*) - 4));
static_assert(offsetof(PrintJobParams, physicalWidth) == 204 + 3 * (sizeof(void*) - 4));
static_assert(offsetof(PrintJobParams, physicalHeight) == 208 + 3 * (sizeof(void*) - 4));
static_assert(offsetof(PrintJobParams, printableWidth) == 212 + 3 * (sizeof(void*) - 4));
static_assert(offsetof(PrintJobParams, printableHeight) == 216 + 3 * (sizeof(void*) - 4));
static_assert(offsetof(PrintJobParams, paperWidth) == 224 + 2 * (sizeof(void*) - 4));
static_assert(offsetof(PrintJobParams, paperHeight) == 232 + 2 * (sizeof(void*) - 4));
static_assert(offsetof(PrintJobParams, scale) == 256 + 2 * (sizeof(void*) - 4));
static_assert(offsetof(PrintJobParams, offsetX) == 264 + 2 * (sizeof(void*) - 4));
static_assert(offsetof(PrintJobParams, offsetY) == 268 + 2 * (sizeof(void*) - 4));
static_assert(offsetof(PrintJobParams, rotation) == 272 + 2 * (sizeof(void*) - 4));
static_assert(offsetof(PrintJobParams, printToFile) == 280 + 2 * (sizeof(void*) - 4));
static_assert(offsetof(PrintJobParams, hostWindow) == 284 + 3 * (sizeof(void*) - 4));
static_assert(sizeof(PrintJobParams) == 288 + 4 * (sizeof(void*) - 4));

/// Creates the print dialog for a record that outlives it, in place of any earlier one, and clears
/// selectedArea. Returns TqUI::kOk, or TqUI::kCancelled for a null record and when memory runs out.
TQUI_FUNCTION int initPrintManager(PrintJobParams* job);

/// Runs the dialog, which starts afresh from the registry, the printer and the record every time. Returns
///
/// - TqUI::kOk: the settings are saved, and the record and the printer's device mode hold the job.
/// - TqUI::kPickWindow: the settings are saved; show the dialog again once the user has picked.
/// - TqUI::kCancelled: nothing is saved, except a plot style or pens that the user confirmed on the way.
/// - TqUI::kUnavailable: there is no dialog, or it could not run.
///
/// What the drawing throws during a preview closes the dialog and reaches the caller.
TQUI_FUNCTION int showPrintManager();

/// Deletes the dialog, if there is one. Always TqUI::kOk.
TQUI_FUNCTION int releasePrintManager();
