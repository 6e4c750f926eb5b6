// The texts of dialogs, in the current language.
#pragma once

#include "util/dpi_scale.h"

#include <tqui/language.h>

#include <fx/common_controls.h>
#include <fx/controls.h>

#include <span>

/// A key of the language table with its English default.
struct LanguageText {
    const char* key;
    const char* english;

    const char* lookUp() const { return ReadLanguageTextDLL(key, english); }
};

struct DialogText {
    /// A control, or kCaption.
    int id;
    const char* key;
    const char* english;
};

struct ListColumn {
    const char* key;
    const char* english;
    /// At 96 DPI.
    int width;
};

/// In a DialogText, the dialog's own title.
constexpr int kCaption = 0;

constexpr DialogText kOkText{IDOK, "OkCaption", "Ok"};
constexpr DialogText kCancelText{IDCANCEL, "CancelCaption", "Cancel"};

/// For a value that a dialog refuses.
constexpr LanguageText kParamError{"ParamError", "Parameter error!"};

void applyTexts(CWnd& dialog, std::span<const DialogText> texts);
/// The widths grow with the list's DPI, and never cut a heading.
void insertColumns(CListCtrl& list, std::span<const ListColumn> columns, int firstPosition = 0);
/// One such column with a heading of its own; `width` is at 96 DPI.
void insertColumn(CListCtrl& list, int position, const char* heading, int width, DpiScale scale);
/// Widens a column, never narrows it, to its widest cell.
void widenToCells(CListCtrl& list, int column);
/// Gives the last column the room that the others leave, or more where its widest cell needs it, so that
/// the list scrolls sideways only for a text that it cannot show otherwise.
void fitLastColumn(CListCtrl& list);
/// Replaces the items of a list box or combo box.
void setItems(CItemList& list, std::span<const LanguageText> items);

void showMessage(const LanguageText& message);
/// A Yes/No question; `flags` may add MB_DEFBUTTON2.
bool askYesNo(const LanguageText& question, UINT flags = 0);
/// Tells that a file could not be written.
void showSaveFailure(const CString& path);
