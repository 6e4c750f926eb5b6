// Numbers and lengths as the user reads and writes them.
#pragma once

#include <tqui/system_info.h>

#include <fx/string.h>

#include <cstdint>
#include <optional>

/// True when the whole text is a finite number, written with the separator or with '.'. White space may lead
/// but not trail. `result` receives the number that the text begins with even when more follows; it is left
/// alone when the text is empty or the number is not finite.
bool parseLocaleDouble(const char* text, double* result, char separator = TqUI::g_systemInfo.getDecimalSep());

/// The number, when parseLocaleDouble accepts the whole text.
std::optional<double> parseNumber(const char* text);

/// The finite number that the text begins with, or 0.
double leadingNumber(const char* text, char separator = TqUI::g_systemInfo.getDecimalSep());

/// Fixed notation: 2,500.
CString formatLocaleDouble(double value, short decimals, char separator = TqUI::g_systemInfo.getDecimalSep());

/// Feet and decimal inches: 5'-5.50".
CString formatFeetInch(double inches, short decimals, char separator = TqUI::g_systemInfo.getDecimalSep());

/// Feet and fractional inches: 5'-5 1/2".
CString formatFeetFractionInch(double inches, unsigned short fractionBits);

/// A whole number and a reduced fraction, to the nearest 1 / 2^fractionBits: 5 1/2. With no bits the fraction
/// is dropped.
CString formatBinaryFraction(double value, short fractionBits);

/// "1024 Bytes", "1.50 KB" and so on up to GB, always with '.'.
void formatByteSize(int64_t bytes, CString& result);
