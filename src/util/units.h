#pragma once

inline constexpr double kMillimetresPerInch = 25.4;
