#include <tqui/system_info.h>

#include <fx/registry.h>

namespace {

constexpr int kSeparatorBufferSize = 8;

char userDecimalSeparator() {
    char text[kSeparatorBufferSize] = {};
    if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, text, sizeof text) && text[0])
        return text[0];
    const auto stored =
        CRegKey::open("Control Panel\\International").readString("sDecimal", kSeparatorBufferSize - 1);
    return stored && !stored->IsEmpty() ? stored->View().front() : '.';
}

} // namespace

namespace TqUI {

CSystemInfo::CSystemInfo() : m_decimalSep(userDecimalSeparator()) {}
CSystemInfo::~CSystemInfo() = default;
CSystemInfo& CSystemInfo::operator=(const CSystemInfo&) = default;

char CSystemInfo::getDecimalSep() const {
    return m_decimalSep;
}

} // namespace TqUI
