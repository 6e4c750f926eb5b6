#pragma once

#include <fx/string.h>

#include <cstdint>

/// The values of WaterMarkSettings::Mode. Any other is drawn as Center.
enum class WaterMarkPosition : uint32_t {
    Center,
    LeftTop,
    Left,
    Top,
    RightTop,
    Right,
    LeftBottom,
    RightBottom,
    Bottom,
    Tile,
};

/// The values of WaterMarkSettings::Unit. A pixel is a point.
enum class LengthUnit : uint32_t { Inch, Millimetre, Pixel };

/// The most bytes that a watermark's text may hold: what the editor lets a user type. Each character costs
/// its outline, so a stored text that is longer counts as damaged, and no more of an expanded one is drawn.
inline constexpr int kMaxWaterMarkText = 32767;

/// What is stored of a watermark. Lengths are in points of 1/72 inch, whatever the unit.
struct WaterMarkSettings {
    CString Name = "";
    /// With macros between tildes; lines end in CR LF.
    CString Text = "";
    /// The height of the whole text block, after its rotation.
    uint32_t CharHeight = 72;
    /// The distance from the page's edge, and between tiles.
    uint32_t Margin = 36;
    /// The unit in which the dialogs show the lengths.
    LengthUnit Unit = LengthUnit::Inch;
    CString Font = "Arial";
    COLORREF Color = RGB(255, 160, 160);
    WaterMarkPosition Mode = WaterMarkPosition::Center;
    /// The reference page.
    uint32_t PageWidth = 1224;
    uint32_t PageHeight = 792;
    /// Degrees, counter-clockwise.
    int32_t Angle = 0;
    bool Fill = true;
    /// The text keeps to the output's height the proportion that CharHeight has to PageHeight.
    bool SameScale = true;

    friend bool operator==(const WaterMarkSettings&, const WaterMarkSettings&) = default;
};
