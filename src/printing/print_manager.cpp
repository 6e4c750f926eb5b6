#include "printing/print_dlg.h"

#include <memory>

namespace {

/// Shared with a running showPrintManager, because the host handles messages meanwhile and may let go of it.
constinit std::shared_ptr<CPrintDlg> g_printManagerDlg;

} // namespace

int initPrintManager(PrintJobParams* job) {
    g_printManagerDlg.reset();
    if (!job)
        return TqUI::kCancelled;
    try {
        g_printManagerDlg = std::make_shared<CPrintDlg>(nullptr, *job);
    } catch (const std::bad_alloc&) {
        return TqUI::kCancelled;
    }
    return TqUI::kOk;
}

int showPrintManager() {
    const std::shared_ptr dialog = g_printManagerDlg;
    if (!dialog)
        return TqUI::kUnavailable;
    switch (dialog->DoModal()) {
    case IDOK:
        return TqUI::kOk;
    case IDCANCEL:
        return TqUI::kCancelled;
    case CPrintDlg::kPickWindow:
        return TqUI::kPickWindow;
    default:
        return TqUI::kUnavailable;
    }
}

int releasePrintManager() {
    g_printManagerDlg.reset();
    return TqUI::kOk;
}
