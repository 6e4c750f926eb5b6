#pragma once

#include "conversion/wizard_page.h"

/// The wizard's first page, which has a background colour of its own.
class CPdfStartPage : public CWizardPage {
    DECLARE_DYNAMIC(CPdfStartPage, CDialog)

    explicit CPdfStartPage(CWnd* parent = nullptr);

protected:
    const fx::MessageMap& GetMessageMap() const override;

private:
    HBRUSH OnCtlColor(CDC& dc);

    CBrush m_background;
};
