// Dialog data exchange: one list of calls in DoDataExchange moves values both ways between members and
// controls, and checks them on the way in.
#pragma once

#include <fx/wnd.h>

class FX_API CDataExchange {
public:
    /// Thrown by Fail and caught by CWnd::UpdateData.
    struct Refused {};

    CDataExchange(CWnd& dialog, bool saving) : m_dialog(dialog), m_saving(saving) {}

    /// True on the way from the controls into the members.
    bool IsSaving() const { return m_saving; }
    CWnd& GetDialog() const { return m_dialog; }

    /// Names the control that the following exchange and checks are about.
    HWND PrepareControl(int id);
    HWND GetControl() const { return m_control; }

    /// Shows the message, puts the focus on that control with its text selected, and abandons the exchange.
    [[noreturn]] void Fail(const char* message);

private:
    CWnd& m_dialog;
    bool m_saving;
    HWND m_control = nullptr;
};

namespace fx {

// A number shown in an edit is rounded to the places shown, but reading the edit back must not round a value
// that the user left alone: 1/3 shown as 0.333333 stays 1/3, and 4e-7 shown as 0.000000 stays 4e-7. So a
// field counts as untouched while the user has not changed its text since it was filled, and then gives back
// the number that it was filled with, when that is a finite one.

/// Fills an edit with a text that the user has not changed yet.
FX_API void fillEdit(HWND edit, const char* text);
/// Whether the edit still holds `text`, written for `value`, as it was filled, untouched by the user. The
/// text is compared too, for an edit that was filled some other way since. Never for a value that is no
/// finite number, which no typed text gives: such a field is read as though it had been typed.
FX_API bool holdsFilledNumber(HWND edit, double value, const char* text);

} // namespace fx

/// Attaches a member control to its window, the first time round.
FX_API void DDX_Control(CDataExchange& exchange, int id, CWnd& control);

FX_API void DDX_Check(CDataExchange& exchange, int id, bool& value);

// Numbers are written in the shortest general form, always with a point. A text that is not one finite
// number is refused, and the member keeps its value; so does a text that the user left as it was filled.
FX_API void DDX_Text(CDataExchange& exchange, int id, CString& value);
FX_API void DDX_Text(CDataExchange& exchange, int id, int& value);
FX_API void DDX_Text(CDataExchange& exchange, int id, float& value);
FX_API void DDX_Text(CDataExchange& exchange, int id, double& value);

// Checks of the value that was exchanged last.

/// Also limits what can be typed into the edit.
FX_API void DDV_MaxChars(CDataExchange& exchange, const CString& value, int maxChars);
/// Both limits are allowed.
FX_API void DDV_MinMax(CDataExchange& exchange, double value, double minimum, double maximum);
