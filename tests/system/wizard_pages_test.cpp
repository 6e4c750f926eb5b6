#include "support/dialog_driver.h"
#include "support/host_window.h"
#include "support/leaks.h"
#include "support/test.h"
#include "support/virtual_slots.h"

#include <tqui/wizard_pages.h>

namespace {

/// A page of the library on show inside a window of this program.
class ShownPage : public Dialog {
public:
    explicit ShownPage(const char* name) : Dialog(nullptr), m_page(TqUI::createPage(name)) {
        REQUIRE(m_page);
        CDialog& window = *m_page->pageWindow();
        REQUIRE(window.Create(m_page->pageId(), &m_wizard));
        window.ShowWindow(SW_SHOW);
        Dialog::operator=(Dialog(window));
        settle();
    }
    ~ShownPage() {
        m_page->pageWindow()->DestroyWindow();
        TqUI::releasePage(m_page);
    }

    IPage& page() const { return *m_page; }
    HWND wizard() const { return m_wizard; }

    std::vector<int> controlIds() const {
        std::vector<int> ids;
        for (HWND control = GetWindow(handle(), GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT))
            ids.push_back(GetDlgCtrlID(control));
        return ids;
    }

private:
    HostWindow m_wizard;
    IPage* m_page;
};

} // namespace

TEST_CASE("the host embeds each wizard page and finds its controls in their tab order") {
    const struct {
        const char* name;
        const char* className;
        int id;
        const char* heading;
        std::vector<int> controls;
    } pages[] = {
        {"AddFilePage",
         "CFileTreePages",
         1026,
         "Add files:",
         {1122, 1123, 1124, 1121, 1125, 1126, 1127, 1128, 1130, 1131, 1132}},
        {"PlotStylePage",
         "CPolyStylePage",
         1027,
         "Poly Style and Layer options:",
         {1133, 1101, 1104, 1034, 1017, 1105, 1134, 1106, 1107, 1109, 1110, 1136, 1137,
          1144, 1139, -1,   1145, 1140, 1141, -1,   1142, 1143, -1,   1146, 1151}},
        {"SetPaperPage", "CPaperPage", 1028, "Set paper size:", {-1,   -1,   1019, -1,   1023, -1,   1021,
                                                                 -1,   1022, -1,   1026, -1,   -1,   1027,
                                                                 1024, 1037, 1034, 1029, -1,   1067, 1068,
                                                                 1080, 1081, -1,   1066, 1074, 1077, 1036,
                                                                 -1,   1147, 1015, 1148, 1150}},
        {"ConvertPage", "CConvertPage", 1031, "Set paper size:", {-1, 1152, 1153, 1154, 1155}},
        {"PdfStartPage", "CPdfStartPage", 1032, "Convert DWG,DXF,DWF to PDF:", {-1, -1, -1, 1156, 1157}},
    };
    for (const auto& expected : pages) {
        CAPTURE(CString(expected.name));
        const ShownPage shown(expected.name);
        IPage& page = shown.page();
        CHECK(page.pageId() == expected.id);
        CHECK(CString(page.description()).Split("\n").front() == expected.heading);
        CHECK(CString(page.pageWindow()->GetRuntimeClass()->m_lpszClassName) == expected.className);
        CHECK(GetParent(shown.handle()) == shown.wizard());
        CHECK(shown.controlIds() == expected.controls);

        CRect size(0, 0, 483, 243);
        MapDialogRect(shown.handle(), &size);
        CHECK(page.pageWindow()->GetClientRect() == size);
        // The Tab key leads from the wizard's window into the page.
        CHECK(IsChild(shown.handle(), GetNextDlgTabItem(shown.wizard(), nullptr, FALSE)));
    }
}

TEST_CASE("the paper page comes with its lists filled and its radio buttons in one group") {
    ShownPage paper("SetPaperPage");
    CHECK(paper.items(1021) == CStringArray{"Inch", "mm"});
    CHECK(paper.items(1026) == CStringArray{"72", "96", "120", "150", "300", "600", "1200"});
    CHECK(paper.items(1027) ==
          CStringArray{"A PDF file per drawing", "Merge into single PDF", "A PDF file per layout"});
    paper.click(1147);
    paper.click(1015);
    CHECK((paper.isChecked(1015) && !paper.isChecked(1147)));
}

TEST_CASE("the start page paints itself and its labels with one brush, which goes with it") {
    CHECK(leakedGdiObjects([] {
              const ShownPage start("PdfStartPage");
              CHECK(start.pixel(0, {2, 2}) == RGB(200, 200, 180));
              CHECK(start.pixel(1157, {150, 2}) == RGB(200, 200, 180));

              const CMemoryDC dc;
              const auto brush = [&] {
                  return SendMessageA(start.handle(), WM_CTLCOLORSTATIC,
                                      reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                                      reinterpret_cast<LPARAM>(start.item(1157)));
              };
              CHECK(brush() == brush());
              CHECK(GetBkMode(dc) == TRANSPARENT);
          }) == 0);
}

TEST_CASE("the page factory knows its own pages only") {
    for (const char* name : {"", "addfilepage", "AddFilePage "})
        CHECK(TqUI::createPage(name) == nullptr);
    CHECK(occupySlotsInOrder(&IPage::pageId, &IPage::pageWindow, &IPage::enter, &IPage::leave,
                             &IPage::canLeave, &IPage::description));

    struct HostPage : IPage {
        int pageId() override { return 1029; }
        CDialog* pageWindow() override {
            askedForWindow = true;
            return nullptr;
        }
        void enter() override {}
        void leave() override {}
        bool canLeave() override { return true; }
        const char* description() override { return ""; }

        bool askedForWindow = false;
    } page;
    TqUI::releasePage(&page);
    TqUI::releasePage(nullptr);
    CHECK(!page.askedForWindow);
}
