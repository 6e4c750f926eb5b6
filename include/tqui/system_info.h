// The user's regional settings.
#pragma once

#include <tqui/api.h>

namespace TqUI {

/// The settings as they were when the object was constructed.
class TQUI_API CSystemInfo {
public:
    CSystemInfo();
    CSystemInfo(const CSystemInfo&) = default;
    ~CSystemInfo();
    CSystemInfo& operator=(const CSystemInfo& other);

    /// The decimal separator; '.' when the system does not tell.
    char getDecimalSep() const;

private:
    char m_decimalSep;
};
static_assert(sizeof(CSystemInfo) == 1);

/// Constructed when the library is loaded. Every number that the library shows or reads follows it.
extern TQUI_API CSystemInfo g_systemInfo;

} // namespace TqUI
