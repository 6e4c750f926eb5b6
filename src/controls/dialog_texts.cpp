#include "controls/dialog_texts.h"

#include "controls/text_fitting.h"

void applyTexts(CWnd& dialog, std::span<const DialogText> texts) {
    for (const auto& [id, key, english] : texts)
        SetWindowTextA(id == kCaption ? dialog.GetSafeHwnd() : dialog.GetDlgItem(id),
                       ReadLanguageTextDLL(key, english));
    fitTexts(dialog.GetSafeHwnd());
}

void insertColumns(CListCtrl& list, std::span<const ListColumn> columns, int firstPosition) {
    for (int position = firstPosition; const auto& [key, english, width] : columns)
        list.InsertColumn(position++, ReadLanguageTextDLL(key, english), width);
}

void setItems(CItemList& list, std::span<const LanguageText> items) {
    list.ResetContent();
    for (const LanguageText& item : items)
        list.AddString(item.lookUp());
}

void showMessage(const LanguageText& message) {
    AfxMessageBox(message.lookUp());
}

bool askYesNo(const LanguageText& question, UINT flags) {
    return AfxMessageBox(question.lookUp(), MB_YESNO | flags) == IDYES;
}

void showSaveFailure(const CString& path) {
    AfxMessageBox("Saving file failed: " + path);
}
