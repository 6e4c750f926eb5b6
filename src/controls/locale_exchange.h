#pragma once

#include <tqui/system_info.h>

#include <fx/data_exchange.h>

#include <optional>

// A number shown in an edit is rounded to the places shown, but reading the edit back must not round a value
// that the user left alone: 1/3 shown as 0.333333 stays 1/3, and 4e-7 shown as 0.000000 stays 4e-7. So a
// field counts as untouched while the user has not changed its text since it was filled, and it then gives
// back the number that it was filled with.

/// Fills an edit with a number written with the separator, as a text that the user has not changed yet.
void showLocaleDouble(HWND edit, double value, short decimals,
                      char separator = TqUI::g_systemInfo.getDecimalSep());

/// Whether the edit still holds what showLocaleDouble wrote for `value`, untouched by the user.
bool showsLocaleDouble(HWND edit, double value, short decimals,
                       char separator = TqUI::g_systemInfo.getDecimalSep());

/// The number of an edit that showLocaleDouble filled with `shown`: `shown` itself while it is untouched,
/// else the whole text read as a number; nothing when it is not one.
std::optional<double> readLocaleDouble(HWND edit, double shown, short decimals);

/// Exchanges a number written with the user's decimal separator. A text that is not a number is refused with
/// "Parameter error!", and the member keeps its value; so does an untouched one.
void DDX_LocaleDouble(CDataExchange& exchange, int id, double& value, short decimals);
