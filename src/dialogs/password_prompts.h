// Asking for passwords. The heading is one line; the message below it has room for three, such as a path.
// Each function is true when the user confirmed a password that is not empty.
#pragma once

#include <fx/string.h>

/// The size of runPasswordDialog's result buffer.
constexpr int kPasswordBufferSize = 256;

/// Asks for a drawing's password, which `result` receives in upper case. Whenever the answer is false it
/// receives an empty text, as it does for a password that does not fit.
bool runPasswordDialog(const char* message, INT_PTR reserved, char* result);

// These two write `result` on OK only, even when the password is empty.
bool runPasswordDialogEx(const char* heading, const char* message, CString* result);
bool runNewPasswordDialog(const char* heading, const char* message, CString* result);
