#pragma once

#include <fx/string.h>

#include <cstdint>

/// How a drawing writes lengths. Any other value counts as decimal.
enum class LinearUnits : int16_t { scientific = 1, decimal, engineering, architectural, fractional };

/// How a length looks at each precision from 0 to 8: 0.000, 0'-0 1/8".
CStringArray precisionSamples(LinearUnits units, char decimalSeparator);
