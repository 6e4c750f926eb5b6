/*
 * Creates the library's wizard pages inside a host window and compares their controls, texts, size
 * and style with written tables. ShownPage ties a page's life to a scope: it gets the page from
 * the factory, creates its window in the host's, and undoes both at the end. Through its Dialog
 * base the tests click, read lists and take pixels as in any other dialog. The last tests cover
 * the start page's brush and the rules of the factory, including a page that the host made itself.
 */
#include "support/dialog_driver.h"
#include "support/host_window.h"
#include "support/leaks.h"
#include "support/test.h"
#include "support/virtual_slots.h"

#include <tqui/wizard_pages.h>

namespace {

/// The kinds of control that the pages are made of, by the names a designer gives them.
const char* kindOf(HWND control) {
    char className[32] = {};
    GetClassNameA(control, className, sizeof className);
    const auto style = static_cast<DWORD>(GetWindowLongA(control, GWL_STYLE));
    // The dialog manager draws the border of an edit or a tree in 3-D.
    const bool bordered = (style & WS_BORDER) || (GetWindowLongA(control, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    // Window class names do not depend on case, so they are compared without it.
    const CString kind = className;
    if (kind.EqualsNoCase("Button")) {
        // A button type without a case here leaves the switch and ends as "unexpected", which then
        // shows up in the comparison of the lists.
        switch (style & BS_TYPEMASK) {
        case BS_PUSHBUTTON:
            return "button";
        case BS_AUTOCHECKBOX:
            return "check";
        case BS_AUTORADIOBUTTON:
            return "radio";
        case BS_GROUPBOX:
            return "group";
        }
    } else if (kind.EqualsNoCase("Static")) {
        switch (style & SS_TYPEMASK) {
        case SS_LEFT:
            return "label";
        case SS_RIGHT:
            return "label-right";
        case SS_BLACKFRAME:
            return "frame";
        }
    } else if (kind.EqualsNoCase("Edit")) {
        // An edit has to scroll sideways, have a border and be single-line; if one of these is
        // missing it is "unexpected".
        if ((style & ES_AUTOHSCROLL) && bordered && !(style & ES_MULTILINE))
            return "edit";
    } else if (kind.EqualsNoCase("ComboBox")) {
        // CBS_DROPDOWN is 2 and CBS_DROPDOWNLIST is 3, so both bits have to be compared: a test of
        // bit 2 alone would take one for the other.
        switch (style & 3) {
        case CBS_DROPDOWNLIST:
            return "drop-list";
        case CBS_DROPDOWN:
            return "drop-combo";
        }
    } else if (kind.EqualsNoCase(WC_TREEVIEWA)) {
        if (bordered)
            return "tree";
    } else if (kind.EqualsNoCase(WC_LISTVIEWA)) {
        if ((style & LVS_TYPEMASK) == LVS_REPORT)
            return "list";
    }
    return "unexpected";
}

/// A page of the library on show inside a window of this program.
class ShownPage : public Dialog {
public:
    // The base starts without a window, since there is none until Create has run; it is assigned
    // the real one below.
    explicit ShownPage(const char* name) : Dialog(nullptr), m_page(TqUI::createPage(name)) {
        REQUIRE(m_page);
        CDialog& window = *m_page->pageWindow();
        // The page's own id is also the id of its dialog template. The host window has to exist by
        // now as the parent, and does, being a member.
        REQUIRE(window.Create(m_page->pageId(), &m_wizard));
        window.ShowWindow(SW_SHOW);
        Dialog::operator=(Dialog(window));
        settle();
    }
    ~ShownPage() {
        // The window goes first, because it is reached through the page, which must not be used
        // after releasePage. The host window is a member and so outlives both.
        m_page->pageWindow()->DestroyWindow();
        TqUI::releasePage(m_page);
    }

    IPage& page() const { return *m_page; }
    HWND wizard() const { return m_wizard; }

    /// Each control in tab order, as "id kind text".
    CStringArray controls() const {
        CStringArray found;
        // Child windows are linked in the order of the dialog template, which is also the tab
        // order. A control without text, such as "1132 tree", would end in a space, so the right
        // end is trimmed.
        for (HWND control = GetWindow(handle(), GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT))
            found.push_back(CString::Format("%d %s %s", GetDlgCtrlID(control), kindOf(control),
                                            fx::windowText(control).GetString())
                                .TrimRight());
        return found;
    }

private:
    // Declared before the page so that it is constructed first.
    HostWindow m_wizard;
    IPage* m_page;
};

} // namespace

TEST_CASE("the host embeds each wizard page and finds its controls in their tab order") {
    // SetPaperPage and ConvertPage share this text. It is compared character by character, so a
    // change of spelling on one side alone fails the test.
    constexpr char kPaperDescription[] =
        "Set paper size:\n Set paper size and dir\n Set merage and PDF option.\n Set path of target folder.";
    const struct {
        const char* name;
        const char* className;
        int id;
        const char* description;
        // The texts are the raw window texts: one ampersand marks the access key, and two stand
        // for a visible one. An id of -1 can occur many times on a page, so the place in the list
        // matters as well.
        CStringArray controls;
    } pages[] = {
        {"AddFilePage",
         "CFileTreePages",
         1026,
         "Add files:\n You can select files or folders into the file list.\n"
         "Auto Recover - Auto recover drawing when it has some problem.",
         {"1122 button Add Files", "1123 button Add a Folder", "1124 button Remove", "1121 button Clear All",
          "1125 check Auto Recover", "1126 button Edit Layout && Layers...", "1127 button UP",
          "1128 button Down", "1130 button Load List", "1131 button Save list", "1132 tree"}},
        {"PlotStylePage",
         "CPolyStylePage",
         1027,
         "Poly Style and Layer options:\n Allow you set plot style and specify layer fillet.",
         {"1133 check Export raster image object",
          "1101 check Use Plot Style",
          "1104 label Line weight scale:",
          "1034 edit",
          "1017 button Pen sets...",
          "1105 label-right Color mode:",
          "1134 drop-list",
          "1106 group Plot style",
          "1107 check Use pen set",
          "1109 check Scale just for model space",
          "1110 check Use default Lineweight",
          "1136 check Fill text",
          "1137 check",
          "1144 list",
          "1139 button Set Watermark...",
          "-1 group Layer options",
          "1145 button New",
          "1140 button Remove",
          "1141 button Clear All",
          "-1 label Static",
          "1142 check Ignore all unprintable Layers",
          "1143 check ignore 'DefPoints' layer",
          "-1 label-right Remove Hidden Line",
          "1146 drop-list",
          "1151 button Set search path list for fonts xref, pictures..."}},
        {"SetPaperPage",
         "CPaperPage",
         1028,
         kPaperDescription,
         {"-1 group Page size",
          "-1 label &Width",
          "1019 edit",
          "-1 label-right &Height",
          "1023 edit",
          "-1 label &Units",
          "1021 drop-list",
          "-1 label &Predefined",
          "1022 drop-list",
          "-1 label &Quality",
          "1026 drop-combo",
          "-1 label DPI",
          "-1 label &Output",
          "1027 drop-list",
          "1024 button PDF &setting && Encrypt...",
          "1037 label Output PD&F files folder",
          "1034 edit",
          "1029 button ...",
          "-1 label &Margin",
          "1067 label Inch",
          "1068 edit",
          "1080 check Export bookmark",
          "1081 button Add custom page sizes...",
          "-1 label Set the output folder to empty to make it put the PDFs into the same folder as original "
          "drawings",
          "1066 check Auto fit for the page orientation",
          "1074 check Auto fit for the page size",
          "1077 check",
          "1036 check Export Layer information",
          "-1 group Static",
          "1147 radio Radio1",
          "1015 radio Radio2",
          "1148 frame",
          "1150 check Auto use the layout size if possiable"}},
        {"ConvertPage",
         "CConvertPage",
         1031,
         kPaperDescription,
         {"-1 label Conversion report list:", "1152 tree", "1153 button Convert",
          "1154 button Open folder...", "1155 button Save report.."}},
        {"PdfStartPage",
         "CPdfStartPage",
         1032,
         "Convert DWG,DXF,DWF to PDF:\n Set paper size and dir\n Set merage and PDF option.\n"
         " Set path of target folder.",
         {"-1 frame", "-1 label Static", "-1 label Static", "1156 button Button1",
          "1157 label Convert History..."}},
    };
    for (const auto& expected : pages) {
        CAPTURE(CString(expected.name));
        const ShownPage shown(expected.name);
        IPage& page = shown.page();
        CHECK(page.pageId() == expected.id);
        CHECK(CString(page.description()) == expected.description);
        // A page that has just been created and not touched must not hold the user back.
        CHECK(page.canLeave());
        CHECK(CString(page.pageWindow()->GetRuntimeClass()->m_lpszClassName) == expected.className);
        CHECK(GetParent(shown.handle()) == shown.wizard());
        CHECK(shown.controls() == expected.controls);

        CRect size(0, 0, 483, 243);
        // The size is given in dialog units, which depend on the dialog's font. The dialog turns
        // them into pixels itself, so the check holds for other fonts too.
        MapDialogRect(shown.handle(), &size);
        CHECK(page.pageWindow()->GetClientRect() == size);
        // WS_CAPTION consists of two bits, WS_BORDER and WS_DLGFRAME. Equality with WS_CHILD means
        // that neither is set, so the page has no frame of its own inside the wizard.
        CHECK((GetWindowLongA(shown.handle(), GWL_STYLE) & (WS_CHILD | WS_CAPTION)) == WS_CHILD);
        // The Tab key leads from the wizard's window into the page.
        CHECK(IsChild(shown.handle(), GetNextDlgTabItem(shown.wizard(), nullptr, FALSE)));
    }
}

TEST_CASE("the paper page comes with its lists filled and its radio buttons in one group") {
    ShownPage paper("SetPaperPage");
    // The lists are filled by the page's code when its window is created, with no call to enter().
    CHECK(paper.items(1021) == CStringArray{"Inch", "mm"});
    CHECK(paper.items(1026) == CStringArray{"72", "96", "120", "150", "300", "600", "1200"});
    CHECK(paper.items(1027) ==
          CStringArray{"A PDF file per drawing", "Merge into single PDF", "A PDF file per layout"});
    // The order of the clicks matters: the second button has to clear the first. In separate
    // groups both would stay checked.
    paper.click(1147);
    paper.click(1015);
    CHECK((paper.isChecked(1015) && !paper.isChecked(1147)));
}

TEST_CASE("the start page paints itself and its labels with one brush, which goes with it") {
    // The page lives and dies inside the counted function, so a brush that outlasts it would make
    // the result greater than 0.
    CHECK(leakedGdiObjects([] {
              const ShownPage start("PdfStartPage");
              // Id 0 means the page itself, and 1157 is a label on it.
              CHECK(start.pixel(0, {2, 2}) == RGB(200, 200, 180));
              CHECK(start.pixel(1157, {150, 2}) == RGB(200, 200, 180));

              const CMemoryDC dc;
              const auto brush = [&] {
                  // Windows sends this message to a dialog before a label is drawn, and paints the
                  // label's background with the brush that comes back.
                  return SendMessageA(start.handle(), WM_CTLCOLORSTATIC,
                                      reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                                      reinterpret_cast<LPARAM>(start.item(1157)));
              };
              // The page has to return the same brush each time; a new one for every message would
              // pile up as the labels are redrawn.
              CHECK(brush() == brush());
              // The handler also sets the text background of the device context it was given, or
              // the label's letters would stand in boxes of another colour.
              CHECK(GetBkMode(dc) == TRANSPARENT);
          }) == 0);
}

TEST_CASE("the page factory knows its own pages only") {
    // Names must match exactly: an empty one, one in lower case and one with a space at the end
    // all give null.
    for (const char* name : {"", "addfilepage", "AddFilePage "})
        CHECK(TqUI::createPage(name) == nullptr);
    // A host calls these methods by their place in the virtual table. Moving one, or putting a new
    // one between them, would break hosts that are already built.
    CHECK(occupySlotsInOrder(&IPage::pageId, &IPage::pageWindow, &IPage::enter, &IPage::leave,
                             &IPage::canLeave, &IPage::description));

    // A complete page that did not come from createPage, with an id that none of the pages in the
    // table above has.
    struct HostPage : IPage {
        int pageId() override { return 1029; }
        CDialog* pageWindow() override {
            // Notes the call, so that the test can tell whether releasePage went as far as using
            // the page.
            askedForWindow = true;
            return nullptr;
        }
        void enter() override {}
        void leave() override {}
        bool canLeave() override { return true; }
        const char* description() override { return ""; }

        bool askedForWindow = false;
    } page;
    // This page is a local variable, so releasePage must neither delete it nor ask for its window.
    // It has to recognise its own pages without calling into a foreign one.
    TqUI::releasePage(&page);
    TqUI::releasePage(nullptr);
    CHECK(!page.askedForWindow);
}
