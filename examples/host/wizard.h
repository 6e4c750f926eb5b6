#pragma once

#include "released.h"

#include <tqui/wizard_pages.h>

#include <vector>

/// Shows the library's five wizard pages one after another. This host converts nothing, so of their buttons
/// only those work that open a dialog of the library's.
class Wizard : public CDialog {
public:
    /// The main window gets the menu command that a page's button stands for.
    explicit Wizard(CWnd& mainWindow);

protected:
    const fx::MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;

private:
    static LRESULT CALLBACK pageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR pageId,
                                     DWORD_PTR mainWindow);
    void OnBack() { turnTo(m_current - 1); }
    void OnNext() { turnTo(m_current + 1); }

    void addPage(const char* name);
    void turnTo(size_t index);
    void showCurrentPage();

    std::vector<Released<IPage, TqUI::releasePage>> m_pages;
    size_t m_current = 0;
};
