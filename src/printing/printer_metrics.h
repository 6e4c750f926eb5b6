#pragma once

#include <fx/common_dialogs.h>

#include <optional>

/// A printer's sheet with its current settings, in its own pixels.
struct PrinterMetrics {
    /// The vertical resolution.
    int dpi;
    CSize printable;
    CSize physical;
    /// Where on the sheet the printable part starts.
    CPoint physicalOffset;

    /// Nothing when no context can be made for the printer that the dialog holds.
    static std::optional<PrinterMetrics> of(const CPrintDialog& setup) {
        const COwnedDC dc = setup.CreatePrinterDC();
        const auto caps = [&dc](int index) { return GetDeviceCaps(dc, index); };
        if (!dc || caps(LOGPIXELSY) <= 0)
            return std::nullopt;
        return PrinterMetrics{caps(LOGPIXELSY),
                              {caps(HORZRES), caps(VERTRES)},
                              {caps(PHYSICALWIDTH), caps(PHYSICALHEIGHT)},
                              {caps(PHYSICALOFFSETX), caps(PHYSICALOFFSETY)}};
    }
};
