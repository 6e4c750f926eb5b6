#include <fx/data_exchange.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

template <class Number>
CString format(Number value) {
    if constexpr (std::is_integral_v<Number>) {
        return std::to_string(value);
    } else {
        // Not printf, whose decimal point follows the locale that the host gives the C runtime.
        char text[32];
        const auto written = std::to_chars(std::begin(text), std::end(text), value,
                                           std::chars_format::general, std::numeric_limits<Number>::digits10);
        return std::string(text, written.ptr);
    }
}

template <class Number>
void exchangeNumber(CDataExchange& exchange, int id, Number& value, const char* complaint) {
    const HWND control = exchange.PrepareControl(id);
    if (!exchange.IsSaving())
        return fx::fillEdit(control, format(value));
    if (fx::holdsFilledNumber(control, static_cast<double>(value), format(value)))
        return;
    const CString trimmed = fx::windowText(control).Trim();
    std::string_view text = trimmed.View();
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number parsed{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), parsed);
    if (error != std::errc() || end != text.end() || !std::isfinite(parsed))
        exchange.Fail(complaint);
    value = parsed;
}

int countCharacters(std::string_view text) {
    int count = 0;
    for (size_t i = 0; i < text.size(); i += fx::characterLength(text, i))
        ++count;
    return count;
}

} // namespace

void fx::fillEdit(HWND edit, const char* text) {
    SetWindowTextA(edit, text);
    SendMessageA(edit, EM_SETMODIFY, FALSE, 0);
}

bool fx::holdsFilledNumber(HWND edit, double value, const char* text) {
    return std::isfinite(value) && !SendMessageA(edit, EM_GETMODIFY, 0, 0) && fx::windowText(edit) == text;
}

HWND CDataExchange::PrepareControl(int id) {
    return m_control = m_dialog.GetDlgItem(id);
}

void CDataExchange::Fail(const char* message) {
    AfxMessageBox(message);
    if (m_control)
        ::SendMessageA(GetAncestor(m_control, GA_ROOT), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(m_control),
                       TRUE);
    throw Refused{};
}

void DDX_Control(CDataExchange& exchange, int id, CWnd& control) {
    if (!control.GetSafeHwnd())
        control.SubclassWindow(exchange.PrepareControl(id));
}

void DDX_Check(CDataExchange& exchange, int id, bool& value) {
    exchange.PrepareControl(id);
    if (exchange.IsSaving())
        value = exchange.GetDialog().IsDlgButtonChecked(id);
    else
        exchange.GetDialog().CheckDlgButton(id, value);
}

void DDX_Text(CDataExchange& exchange, int id, CString& value) {
    const HWND control = exchange.PrepareControl(id);
    if (exchange.IsSaving())
        value = fx::windowText(control);
    else if (fx::windowText(control) != value)
        SetWindowTextA(control, value);
}

void DDX_Text(CDataExchange& exchange, int id, int& value) {
    exchangeNumber(exchange, id, value, "Enter an integer.");
}

void DDX_Text(CDataExchange& exchange, int id, float& value) {
    exchangeNumber(exchange, id, value, "Enter a number.");
}

void DDX_Text(CDataExchange& exchange, int id, double& value) {
    exchangeNumber(exchange, id, value, "Enter a number.");
}

void DDV_MaxChars(CDataExchange& exchange, const CString& value, int maxChars) {
    if (!exchange.IsSaving())
        SendMessageA(exchange.GetControl(), EM_LIMITTEXT, maxChars, 0);
    else if (countCharacters(value.View()) > maxChars)
        exchange.Fail("Enter no more than " + format(maxChars) + " characters.");
}

void DDV_MinMax(CDataExchange& exchange, double value, double minimum, double maximum) {
    if (exchange.IsSaving() && !(value >= minimum && value <= maximum))
        exchange.Fail("Enter a number between " + format(minimum) + " and " + format(maximum) + ".");
}
