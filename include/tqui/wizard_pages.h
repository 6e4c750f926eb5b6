// The pages of the host's conversion wizard. They are shells: the host creates each page's window inside one
// of its own, works the controls by the ids of <tqui/wizard_page_ids.h>, and subclasses the page's window to
// hear of their commands.
//
//     IPage* page = TqUI::createPage("ConvertPage");
//     page->pageWindow()->Create(page->pageId(), &wizard);
//     page->pageWindow()->ShowWindow(SW_SHOW);
//     ...
//     page->pageWindow()->DestroyWindow();
//     TqUI::releasePage(page);
#pragma once

#include <fx/dialog.h>
#include <tqui/api.h>
#include <tqui/wizard_page_ids.h>

#include <string>

/// The order of the operations is part of the binary interface.
class IPage {
public:
    /// The id of the page's template: a child dialog of 483 x 243 dialog units.
    virtual int pageId() = 0;
    /// The dialog object that this interface is part of.
    virtual CDialog* pageWindow() = 0;

    /// For the wizard to call as it turns its pages. The library's pages do nothing, and can always be left.
    virtual void enter() = 0;
    virtual void leave() = 0;
    virtual bool canLeave() = 0;

    /// A few lines of English, valid while the library is loaded.
    virtual const char* description() = 0;

protected:
    ~IPage() = default;
};

static_assert(sizeof(IPage) == sizeof(void*));

namespace TqUI {

/// A page without a window yet. Null unless the name is exactly one of "AddFilePage", "PlotStylePage",
/// "SetPaperPage", "ConvertPage" and "PdfStartPage".
TQUI_API IPage* createPage(const std::string& name);

/// Ignores null, and a page of the host's own whose id is none of the library's.
TQUI_API void releasePage(IPage* page);

} // namespace TqUI
