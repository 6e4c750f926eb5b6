// The wizard pages that are no more than their templates, and the factory of all pages.
#include "conversion/pdf_start_page.h"
#include "conversion/wizard_page.h"

#include <algorithm>

namespace {

constexpr char kFilesDescription[] = "Add files:\n You can select files or folders into the file list.\n"
                                     "Auto Recover - Auto recover drawing when it has some problem.";
constexpr char kPlotStyleDescription[] =
    "Poly Style and Layer options:\n Allow you set plot style and specify layer fillet.";
constexpr char kPaperDescription[] =
    "Set paper size:\n Set paper size and dir\n Set merage and PDF option.\n Set path of target folder.";

class CFileTreePages : public CWizardPage {
    DECLARE_DYNAMIC(CFileTreePages, CDialog)

    explicit CFileTreePages(CWnd* parent = nullptr)
        : CWizardPage(IDD_WIZARD_FILES, kFilesDescription, parent) {}
};

class CPolyStylePage : public CWizardPage {
    DECLARE_DYNAMIC(CPolyStylePage, CDialog)

    explicit CPolyStylePage(CWnd* parent = nullptr)
        : CWizardPage(IDD_WIZARD_PLOT_STYLE, kPlotStyleDescription, parent) {}
};

class CPaperPage : public CWizardPage {
    DECLARE_DYNAMIC(CPaperPage, CDialog)

    explicit CPaperPage(CWnd* parent = nullptr) : CWizardPage(IDD_WIZARD_PAPER, kPaperDescription, parent) {}
};

class CConvertPage : public CWizardPage {
    DECLARE_DYNAMIC(CConvertPage, CDialog)

    explicit CConvertPage(CWnd* parent = nullptr)
        : CWizardPage(IDD_WIZARD_CONVERT, kPaperDescription, parent) {}
};

struct PageKind {
    std::string_view name;
    int id;
    IPage* (*create)();
};

template <class Page>
IPage* create() {
    return new Page;
}

constexpr PageKind kPageKinds[] = {
    {"AddFilePage", IDD_WIZARD_FILES, create<CFileTreePages>},
    {"PlotStylePage", IDD_WIZARD_PLOT_STYLE, create<CPolyStylePage>},
    {"SetPaperPage", IDD_WIZARD_PAPER, create<CPaperPage>},
    {"ConvertPage", IDD_WIZARD_CONVERT, create<CConvertPage>},
    {"PdfStartPage", IDD_WIZARD_PDF_START, create<CPdfStartPage>},
};

} // namespace

IPage* TqUI::createPage(const std::string& name) {
    const auto kind = std::ranges::find(kPageKinds, name, &PageKind::name);
    return kind != std::end(kPageKinds) ? kind->create() : nullptr;
}

void TqUI::releasePage(IPage* page) {
    if (page && std::ranges::find(kPageKinds, page->pageId(), &PageKind::id) != std::end(kPageKinds))
        delete page->pageWindow();
}
