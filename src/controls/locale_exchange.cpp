#include "controls/locale_exchange.h"

#include "controls/dialog_texts.h"
#include "util/number_text.h"

void showLocaleDouble(HWND edit, double value, short decimals, char separator) {
    SetWindowTextA(edit, formatLocaleDouble(value, decimals, separator));
    SendMessageA(edit, EM_SETMODIFY, FALSE, 0);
}

bool showsLocaleDouble(HWND edit, double value, short decimals, char separator) {
    // The text is compared too, for a field that was filled some other way since.
    return !SendMessageA(edit, EM_GETMODIFY, 0, 0) &&
           fx::windowText(edit) == formatLocaleDouble(value, decimals, separator);
}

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
