#pragma once

#include <fx/string.h>

#include <optional>

/// What the print dialog keeps between openings. Lengths are as the user saw them, in the unit of that time.
struct PrintSettings {
    /// As stored; any other value selects no area.
    enum class Area : DWORD { display = 1, window = 2, layout = 3 };

    Area area = Area::display;
    bool inMillimetres = false;
    int rotation = 0;
    double offsetX = 0;
    double offsetY = 0;
    bool centre = true;
    double paperUnits = 1;
    /// Nothing counts as 1, but is shown without decimals.
    std::optional<double> drawingUnits;
    bool fit = true;

    /// Nothing without the key. A value that is missing from it has its default.
    static std::optional<PrintSettings> load();
    /// Writes, value by value, what does not read as these settings already (shared_store.h). False when a
    /// value could not be written.
    bool save() const;

    friend bool operator==(const PrintSettings&, const PrintSettings&) = default;
};

/// The key of the plot style that the print dialog edits and the preview shows.
CString printPlotStyleKey();
