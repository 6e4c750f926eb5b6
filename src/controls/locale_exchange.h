#pragma once

#include <tqui/system_info.h>

#include <fx/data_exchange.h>

#include <optional>

// Numbers with the user's decimal separator, which read back as the number shown while the user leaves the
// text as it was filled (fx::fillEdit).

/// Fills an edit with a number written with the separator, as a text that the user has not changed yet.
void showLocaleDouble(HWND edit, double value, short decimals,
                      char separator = TqUI::g_systemInfo.getDecimalSep());

/// Whether the edit still holds what showLocaleDouble wrote for `value`, untouched by the user; never for a
/// value that is no finite number (fx::holdsFilledNumber).
bool showsLocaleDouble(HWND edit, double value, short decimals,
                       char separator = TqUI::g_systemInfo.getDecimalSep());

/// The number of an edit that showLocaleDouble filled with `shown`: `shown` itself while it is untouched,
/// else the whole text read as a number; nothing when it is not one.
std::optional<double> readLocaleDouble(HWND edit, double shown, short decimals);

/// Exchanges a number written with the user's decimal separator. A text that is not a number is refused with
/// "Parameter error!", and the member keeps its value; so does an untouched one.
void DDX_LocaleDouble(CDataExchange& exchange, int id, double& value, short decimals);
