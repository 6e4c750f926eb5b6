// Modal property sheets.
#pragma once

#include <fx/dialog.h>

#include <prsht.h>

/// A page's window is created when the page is first shown; a page that never was takes no part in OK.
class FX_API CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage, CDialog)

    explicit CPropertyPage(UINT templateId, HINSTANCE module = AfxGetResourceHandle())
        : CDialog(templateId, nullptr, module) {}

    /// The text of the page's tab, in place of the template's caption.
    void SetTitle(const char* title) { m_title = title; }

protected:
    /// The page is being left, for another one or by OK. Reads the controls; false keeps the page in front.
    virtual bool OnKillActive();
    /// The sheet is ending with OK.
    void OnOK() override {}
    void OnCancel() override {}
    bool OnNotify(NMHDR& header, LRESULT& result) override;

private:
    friend class CPropertySheet;

    PROPSHEETPAGEA Describe();
    static UINT CALLBACK OnPageEvent(HWND, UINT event, PROPSHEETPAGEA* page);

    CString m_title;
};

class FX_API CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet, CWnd)

    CPropertySheet(const char* caption, CWnd* parent, UINT startPage);
    /// The caption is a string resource.
    CPropertySheet(UINT captionId, CWnd* parent, UINT startPage, HINSTANCE module = AfxGetResourceHandle());

    /// The page stays the caller's.
    void AddPage(CPropertyPage& page) { m_pages.push_back(&page); }
    /// IDOK or IDCANCEL; -1 when the sheet could not be created.
    int DoModal();

    /// Further PSH_ flags may be added before DoModal.
    PROPSHEETHEADERA m_psh{};

protected:
    /// Runs the system's initialisation, which creates the start page.
    virtual bool OnInitDialog();

    const fx::MessageMap& GetMessageMap() const override;
    void AbortModal() override;

private:
    CString m_caption;
    CWnd* m_parent;
    std::vector<CPropertyPage*> m_pages;
};
