#include "dialogs/password_prompts.h"

#include "dialogs/new_password_dlg.h"

#include <tqui/language.h>

namespace {

template <class Prompt>
bool runPrompt(const char* heading, const char* message, CString& result) {
    Prompt prompt;
    prompt.m_heading = heading;
    prompt.m_message = message;
    if (prompt.DoModal() != IDOK)
        return false;
    result = prompt.m_password;
    return !result.IsEmpty();
}

} // namespace

bool runPasswordDialog(const char* message, INT_PTR, char* result) {
    const char* heading = ReadLanguageTextDLL("PWDlgLabel", "Enter PassWord for the drawing:");
    CString password;
    const bool given = runPasswordDialogEx(heading, message, &password) &&
                       password.MakeUpper().GetLength() < kPasswordBufferSize;
    fx::copyText(result, kPasswordBufferSize, given ? password : CString());
    return given;
}

bool runPasswordDialogEx(const char* heading, const char* message, CString* result) {
    return runPrompt<CPassWordDlg>(heading, message, *result);
}

bool runNewPasswordDialog(const char* heading, const char* message, CString* result) {
    return runPrompt<CNewPasswordDlg>(heading, message, *result);
}
