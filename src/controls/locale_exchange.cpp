/*
 * Shows numbers in edits and reads them back without losing the digits that rounding hid. Filling
 * and checking format the value alike, so both need the same decimals and separator.
 */
#include "controls/locale_exchange.h"

#include "controls/dialog_texts.h"
#include "util/number_text.h"

void showLocaleDouble(HWND edit, double value, short decimals, char separator) {
    fx::fillEdit(edit, formatLocaleDouble(value, decimals, separator));
}

bool showsLocaleDouble(HWND edit, double value, short decimals, char separator) {
    return fx::holdsFilledNumber(edit, value, formatLocaleDouble(value, decimals, separator));
}

// If 1.23456 is shown with two decimals, an untouched edit gives back 1.23456, not 1.23. The check
// uses the default separator, so the edit should have been filled with that one.
std::optional<double> readLocaleDouble(HWND edit, double shown, short decimals) {
    if (showsLocaleDouble(edit, shown, decimals))
        return shown;
    return parseNumber(fx::windowText(edit));
}

void DDX_LocaleDouble(CDataExchange& exchange, int id, double& value, short decimals) {
    const HWND edit = exchange.PrepareControl(id);
    if (!exchange.IsSaving())
        return showLocaleDouble(edit, value, decimals);
    const auto read = readLocaleDouble(edit, value, decimals);
    if (!read)
        exchange.Fail(kParamError.lookUp());
    value = *read;
}
