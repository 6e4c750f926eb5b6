// Choosing a drawing file to open or to save, in the system's explorer-style dialog.
//
// Both exports begin with the arguments of a file dialog: TRUE for an Open button or FALSE for a Save button,
// the default extension, the name to offer, OFN_ flags, a filter such as "Name|*.ext|Name|*.ext||", and the
// parent window. The three texts and the parent may be null. Both answer kOk or kCancelled, and write their
// outputs only with kOk.
#pragma once

#include <tqui/api.h>

#include <fx/common_dialogs.h>

/// Told of each file type that the user picks, counted from 1. `fileName` holds the text of the name box,
/// which then shows what the callback leaves there: typically the same name with the new type's extension.
using TypeChangeCallback = void (*)(void* context, CFileDialog* dialog, int filterIndex, CString* fileName);

/// Shows, beside the files, the preview picture that is stored in the selected drawing. `path` receives the
/// full path of the chosen file.
TQUI_FUNCTION int showDwgOpenDialog(BOOL open, const char* defaultExtension, const char* fileName,
                                    DWORD flags, const char* filter, CWnd* parent, CString* path);

/// Starts on the file type `initialFilterIndex`, counted from 1. `callback` may be null. `filterIndex`
/// receives the type that was shown at the end, and `path` the full path of the chosen file.
TQUI_FUNCTION int showDwgSaveDialog(BOOL open, const char* defaultExtension, const char* fileName,
                                    DWORD flags, const char* filter, CWnd* parent, void* context,
                                    TypeChangeCallback callback, int initialFilterIndex, int* filterIndex,
                                    CString* path);
