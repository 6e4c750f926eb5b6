#pragma once

#include <fx/data_exchange.h>

/// Exchanges a number written with the user's decimal separator. A text that is not a number is refused with
/// "Parameter error!", and the member keeps its value.
void DDX_LocaleDouble(CDataExchange& exchange, int id, double& value, short decimals);
