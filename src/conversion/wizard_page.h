#pragma once

#include <tqui/wizard_pages.h>

/// What the wizard pages have in common: a template, a description, and no logic.
class CWizardPage : public CDialog, public IPage {
public:
    int pageId() override { return m_pageId; }
    CDialog* pageWindow() override { return this; }
    void enter() override {}
    void leave() override {}
    bool canLeave() override { return true; }
    const char* description() override { return m_description; }

protected:
    /// The description is a static text.
    CWizardPage(int pageId, const char* description, CWnd* parent)
        : CDialog(pageId, parent), m_pageId(pageId), m_description(description) {}

private:
    /// Not m_templateId, which follows whatever the host passes to Create.
    int m_pageId;
    const char* m_description;
};
