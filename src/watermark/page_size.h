// Lengths and page sizes between the points in which they are stored and the unit in which they are shown.
#pragma once

#include "watermark/watermark_settings.h"

#include <tqui/system_info.h>

#include <optional>

/// In points.
struct PageSize {
    uint32_t width;
    uint32_t height;

    friend bool operator==(PageSize, PageSize) = default;
};

/// Truncates. Nothing for a length that is negative or too large to store.
std::optional<uint32_t> lengthInPoints(double length, LengthUnit unit);

/// With as many decimals as it takes: "2", "25.4".
CString formatLength(uint32_t points, LengthUnit unit, char separator = TqUI::g_systemInfo.getDecimalSep());

/// "8.50 x 11.00", or "612 x 792" in pixels.
CString formatPageSize(PageSize size, LengthUnit unit, char separator = TqUI::g_systemInfo.getDecimalSep());

/// Reads two numbers with anything between them. False, and `size` unchanged, unless both give a point or
/// more. A side that still reads as formatPageSize showed it keeps its exact length.
bool parsePageSize(std::string_view text, LengthUnit unit, PageSize& size,
                   char separator = TqUI::g_systemInfo.getDecimalSep());
