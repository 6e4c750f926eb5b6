// Linkage and result codes, shared by all of TqUI's public headers.
//
// Every export runs on the caller's thread, which is the host's user-interface thread. A dialog export runs
// its dialog modally over the thread's active window and copies results back only when the user confirms.
// Texts are 8-bit in the ANSI code page unless they are wchar_t. An object that the library creates is
// destroyed only by the matching release export.
#pragma once

#include <fx/api.h>

#ifdef TQUI_BUILDING
#define TQUI_API __declspec(dllexport)
#else
#define TQUI_API __declspec(dllimport)
#endif

/// A free function, exported under its plain name.
#define TQUI_FUNCTION extern "C" TQUI_API

namespace TqUI {

/// What the exports that return a code answer.
enum Result : int {
    /// The dialog was confirmed, or the operation succeeded.
    kOk = 1,
    /// The dialog was cancelled, closed or could not be shown.
    kCancelled = 2,
    /// showPrintManager: the dialog could not run. replaceFont: font replacement is switched off.
    kUnavailable = 4,
    /// replaceFont, drawWaterMark, drawWaterMarkToDC: the operation failed.
    kFailed = 5,
    /// replaceFont: the fonts were handed to the drawing.
    kFontsReplaced = 8,
    /// showPrintManager: the user wants to pick a window on the drawing.
    kPickWindow = 9,
};

} // namespace TqUI
