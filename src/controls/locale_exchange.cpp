#include "controls/locale_exchange.h"

#include "controls/dialog_texts.h"
#include "util/number_text.h"

void DDX_LocaleDouble(CDataExchange& exchange, int id, double& value, short decimals) {
    CString text = formatLocaleDouble(value, decimals);
    DDX_Text(exchange, id, text);
    if (!exchange.IsSaving())
        return;
    double parsed = 0;
    if (!parseLocaleDouble(text, &parsed))
        exchange.Fail(kParamError.lookUp());
    value = parsed;
}
