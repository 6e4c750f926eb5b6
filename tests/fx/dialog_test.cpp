/*
 * Runs the fx dialogs in their real modal loops while scripts play the user. `run` hands the
 * script the opened dialog and returns what DoModal returned, and the test then looks at the
 * dialog object's members. The script has to close the dialog, since one left open counts as a
 * failure. SampleDialog serves most tests: its `action` decides what its button does, such as
 * opening another dialog, throwing or showing a menu. The last two tests turn to the tools
 * themselves, the driver and the layout check.
 */
#include "resources/fx_ids.h"
#include "support/dialog_driver.h"
#include "support/host_window.h"
#include "support/layout_check.h"
#include "support/leaks.h"
#include "support/locales.h"
#include "support/temp_folder.h"
#include "support/test.h"

#include <fx/common_controls.h>
#include <fx/common_dialogs.h>
#include <fx/controls.h>
#include <fx/menu.h>
#include <fx/property_sheet.h>

#include <clocale>
#include <cmath>
#include <dlgs.h>

namespace {

constexpr UINT kFirstCommand = 200;
constexpr UINT kLastCommand = 202;

// An edit that colours itself: the colour message that Windows sends to the parent is reflected to
// the control, which answers it with its own brush.
class YellowEdit : public CEdit {
    const fx::MessageMap& GetMessageMap() const override {
        static const fx::MessageMap map{CEdit::GetMessageMap(),
                                        {fx::onCtlColorReflect<&YellowEdit::CtlColor>()}};
        return map;
    }
    HBRUSH CtlColor(CDC&) { return m_brush; }

    // Windows paints with the returned handle and does not free it, so the brush has to live as
    // long as the control.
    CBrush m_brush = CBrush::Solid(RGB(255, 255, 0));
};

class SampleDialog : public CDialog {
public:
    SampleDialog() : CDialog(IDD_SAMPLE) {}

    CString name;
    double size = 1.5;
    CListCtrl view;
    // Has to be set before the button is clicked, as calling an empty std::function throws.
    std::function<void()> action;
    std::vector<int> events;

private:
    // Runs in both directions, to show the members and to take them back. Each DDV line follows
    // the DDX_Text of its value, because it checks what that line has just taken and the focus
    // goes to the field that failed.
    void DoDataExchange(CDataExchange& exchange) override {
        DDX_Control(exchange, IDC_SAMPLE_NAME, m_nameEdit);
        DDX_Control(exchange, IDC_SAMPLE_VIEW, view);
        DDX_Text(exchange, IDC_SAMPLE_NAME, name);
        DDV_MaxChars(exchange, name, 5);
        DDX_Text(exchange, IDC_SAMPLE_SIZE, size);
        DDV_MinMax(exchange, size, 0.01, 10000);
    }
    const fx::MessageMap& GetMessageMap() const override {
        static const fx::MessageMap map{
            CDialog::GetMessageMap(),
            {
                fx::onCommand<&SampleDialog::OnAction>(IDC_SAMPLE_ACTION),
                fx::onCommandRange<&SampleDialog::OnMenuCommand>(kFirstCommand, kLastCommand),
                fx::onNotify<&SampleDialog::OnViewClick>(NM_CLICK, IDC_SAMPLE_VIEW),
            },
        };
        return map;
    }
    void OnAction() { action(); }
    void OnMenuCommand(UINT id) { events.push_back(static_cast<int>(id)); }
    // Records the row that the notification names and then the cell found from the mouse position,
    // so that a test can see whether both agree.
    void OnViewClick(const NMITEMACTIVATE& click) {
        const CListCtrl::Cell cell = view.SubItemHitTest(view.GetMessagePoint());
        events.insert(events.end(), {click.iItem, cell.row, cell.column});
    }

    YellowEdit m_nameEdit;
};

class SamplePage : public CPropertyPage {
public:
    SamplePage() : CPropertyPage(IDD_SAMPLE_PAGE) { SetTitle("Page"); }

    // An int, so DDX_Text refuses "1.5" here, while the double of SampleDialog takes it.
    int value = 1;
    bool applied = false;

private:
    void DoDataExchange(CDataExchange& exchange) override { DDX_Text(exchange, IDC_SAMPLE_SIZE, value); }
    void OnOK() override { applied = true; }
};

// Takes the dialog by reference, so its members can be read afterwards, and lets an exception from
// DoModal through. Each script answers a dialog of its own; one whose dialog never opens is a
// failure.
template <class Modal, class... Scripts>
int run(Modal& dialog, Scripts... scripts) {
    return runDialog([&] { return dialog.DoModal(); }, scripts...);
}

} // namespace

TEST_CASE("a dialog shows its members and takes them back only when all are valid") {
    SampleDialog dialog;
    const int result = run(dialog, [](Dialog& d) {
        CHECK(d.text(IDC_SAMPLE_SIZE) == "1.5");
        CHECK(d.items(IDC_SAMPLE_LIST) == CStringArray{"one", "three"});
        CHECK(d.pixel(IDC_SAMPLE_NAME, {50, 5}) == RGB(255, 255, 0));
        // No number at all, a number with a rest behind it, an infinity, and a number too large
        // for a double: all four get the same message.
        for (const char* text : {"", "2x", "inf", "1e999"}) {
            d.type(IDC_SAMPLE_SIZE, text);
            d.click(IDOK, messageBox("Enter a number."));
        }
        d.type(IDC_SAMPLE_SIZE, "0.005");
        d.click(IDOK, messageBox("Enter a number between 0.01 and 10000."));
        CHECK(d.hasFocus(IDC_SAMPLE_SIZE));

        // Blanks, a sign and an exponent are accepted, and 10000 is still in range because the
        // upper limit is included.
        d.type(IDC_SAMPLE_SIZE, " +1e4 ");
        // Setting the text from outside gets round the edit's limit, which holds for typing alone.
        // This way six characters reach the check of DDV_MaxChars; the seven typed below are cut
        // to "abcde".
        SetWindowTextA(d.item(IDC_SAMPLE_NAME), "123456");
        d.click(IDOK, messageBox("Enter no more than 5 characters."));
        d.type(IDC_SAMPLE_NAME, "abcdefg");
        CHECK(d.isOpen());
        d.press(VK_RETURN);
        CHECK_FALSE(d.isOpen());
    });
    CHECK(result == IDOK);
    CHECK(dialog.name == "abcde");
    CHECK(dialog.size == 10000);
    CHECK(leakedGdiObjects([&] { CHECK(run(dialog, [](Dialog& d) { d.press(VK_ESCAPE); }) == IDCANCEL); }) ==
          0);
}

TEST_CASE("a member that is no finite number is refused as it is shown, as though it had been typed") {
    // NaN compares false with both limits, so a check for "too small or too large" would let it
    // pass. It has to be refused as no number.
    for (const double unusable : {double{INFINITY}, double{-INFINITY}, double{NAN}}) {
        CAPTURE(unusable);
        SampleDialog dialog;
        dialog.size = unusable;
        CHECK(run(dialog, [](Dialog& d) {
                  d.click(IDOK, messageBox("Enter a number."));
                  CHECK(d.hasFocus(IDC_SAMPLE_SIZE));
                  d.press(VK_ESCAPE);
              }) == IDCANCEL);
    }
}

TEST_CASE("a dialog accepts its own numbers whatever locale the host gives the C runtime") {
    // German writes a decimal comma. A dialog that showed or read numbers through the C runtime's
    // locale would stumble over its own "1.5".
    REQUIRE(std::setlocale(LC_NUMERIC, "German"));
    // The locale holds for the whole process, so it is put back even when a check throws; later
    // tests would run in German otherwise.
    const fx::ScopeExit restore([] { std::setlocale(LC_NUMERIC, "C"); });
    SampleDialog dialog;
    CHECK(run(dialog, pressButton(IDOK)) == IDOK);
    CHECK(dialog.size == 1.5);
}

TEST_CASE("a list gives back an item of any length, also one with double-byte characters") {
    const auto checkLongItem = [](CItemList&& list, const char* windowClass) {
        HostWindow host;
        list.SubclassWindow(
            CreateWindowA(windowClass, "", WS_CHILD, 0, 0, 99, 99, host, nullptr, nullptr, nullptr));
        // The empty item and the one of over 5000 bytes show that the buffer is sized by the item
        // and not fixed.
        const CStringArray items{"", CString(std::string(5000, 'x')) + kEndsInBackslashByte};
        list.SetItems(items);
        CHECK((list.GetItems() == items));
    };
    checkLongItem(CListBox(), WC_LISTBOXA);
    checkLongItem(CComboBox(), WC_COMBOBOXA);
}

TEST_CASE("a dialog without a parent disables the active window meanwhile") {
    const HostWindow host;
    SampleDialog outer, inner;
    // `inner` opens while `outer` is the active window, so `outer` becomes its owner and not the
    // host.
    outer.action = [&] { inner.DoModal(); };
    run(outer, [&](Dialog& d) {
        CHECK(GetWindow(d.handle(), GW_OWNER) == host.GetSafeHwnd());
        CHECK_FALSE(IsWindowEnabled(host));
        d.click(IDC_SAMPLE_ACTION, [&](Dialog& nested) {
            CHECK(GetWindow(nested.handle(), GW_OWNER) == d.handle());
            nested.click(IDCANCEL);
        });
        d.click(IDCANCEL);
    });
    CHECK(IsWindowEnabled(host));
}

TEST_CASE("an exception from a handler ends the dialog and comes out of DoModal") {
    SampleDialog dialog;
    // The exception starts in a window procedure, with the system's message dispatch between it
    // and DoModal. It must get across to the caller, and the window must be gone by then.
    dialog.action = [] { throw std::bad_alloc(); };
    CHECK_THROWS_AS(run(dialog, pressButton(IDC_SAMPLE_ACTION)), std::bad_alloc);
    CHECK(dialog.GetSafeHwnd() == nullptr);
}

TEST_CASE("a dialog that maximises itself is still maximised once its loop has been idle") {
    class MaximisedDialog : public CDialog {
    public:
        MaximisedDialog() : CDialog(IDD_SAMPLE_PAGE) {}

    private:
        const fx::MessageMap& GetMessageMap() const override {
            static const fx::MessageMap map{CDialog::GetMessageMap(),
                                            {fx::onMessage<&MaximisedDialog::OnTimer>(WM_TIMER)}};
            return map;
        }
        bool OnInitDialog() override {
            ShowWindow(SW_MAXIMIZE);
            SetTimer(*this, 1, USER_TIMER_MINIMUM, nullptr);
            return true;
        }
        void OnTimer() {
            // Windows delivers WM_TIMER only when no other message waits, so by the third tick the
            // loop has run out of work before. The result of DoModal carries the answer out.
            if (++m_ticks == 3)
                EndDialog(IsZoomed(*this) ? IDYES : IDNO);
        }

        int m_ticks = 0;
    } dialog;

    // A child template, so that the driver leaves the dialog to its own loop.
    const HostWindow host;
    CHECK(dialog.DoModal() == IDYES);
}

TEST_CASE("WM_QUIT ends a dialog and stays in the queue") {
    const HostWindow host;
    CDialog dialog(IDD_SAMPLE_PAGE);
    // Posted before the dialog opens, so its loop meets the message at once.
    PostQuitMessage(7);
    CHECK(dialog.DoModal() == -1);
    MSG message{};
    // Takes the quit message out of the queue, where it would end the loop of the next dialog. If
    // there is none, the loop stops and the check below fails.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT)
        DispatchMessageA(&message);
    CHECK(message.message == WM_QUIT);
    CHECK(message.wParam == 7);
}

TEST_CASE("a missing template gives -1 and takes no later window") {
    CDialog missing(29999);
    CHECK(missing.DoModal() == -1);
    // The failed creation must leave nothing waiting for a window, or the object would attach
    // itself to this one.
    const HostWindow later;
    CHECK(missing.GetSafeHwnd() == nullptr);
}

TEST_CASE("a child dialog goes with its object") {
    HostWindow host;
    {
        // The block ends the object's life while the host lives on, so it is the destructor that
        // has to take the child window away.
        CDialog child(IDD_SAMPLE_PAGE);
        REQUIRE(child.Create(IDD_SAMPLE_PAGE, &host));
        CHECK(GetWindow(host, GW_CHILD) == child.GetSafeHwnd());
    }
    CHECK(GetWindow(host, GW_CHILD) == nullptr);
}

TEST_CASE("notifications and menu commands reach their handlers") {
    SampleDialog dialog;
    dialog.action = [&] {
        CMenu menu = CMenu::Popup();
        for (UINT command = kFirstCommand; command <= kLastCommand; ++command)
            menu.Append(command, "Item");
        CMenu::Track(menu, dialog.ClientToScreen({}), dialog);
    };
    run(dialog, [&](Dialog& d) {
        const CString longText = std::string(1000, 'x');
        // Without full-row selection, a click in column 1 would not select the row.
        dialog.view.AddExtendedStyle(LVS_EX_FULLROWSELECT);
        dialog.view.InsertColumn(0, "A", 60);
        dialog.view.InsertColumn(1, "B", 60);
        dialog.view.AppendItem("first");
        dialog.view.SetItemText(dialog.view.AppendItem("second"), 1, longText);
        CHECK(dialog.view.GetItemText(1, 1) == longText);
        d.clickAt(IDC_SAMPLE_VIEW, d.cellPoint(IDC_SAMPLE_VIEW, 1, 1));
        CHECK(dialog.view.GetSelectedRows() == std::vector{1});
        d.click(IDC_SAMPLE_ACTION, menuChoice(201));
        d.click(IDCANCEL);
    });
    // The click on the cell in row 1, column 1 gives 1, 1, 1: the notified row, then the row and
    // column hit. 201 is the menu command, which arrives through the range 200 to 202.
    CHECK(dialog.events == std::vector{1, 1, 1, 201});
}

TEST_CASE("a property sheet validates the page in front and applies those that were shown") {
    SamplePage first, second, third;
    // Page 1, the second, is in front. It refuses "1.5" and takes 7; then page 0 is shown and
    // takes 8. The third page is never shown, so OK must not apply it.
    CPropertySheet sheet("Sheet", nullptr, 1);
    for (SamplePage* page : {&first, &second, &third})
        sheet.AddPage(*page);
    const int result = run(sheet, [](Dialog& d) {
        d.type(IDC_SAMPLE_SIZE, "1.5");
        d.click(IDOK, messageBox("Enter an integer."));
        CHECK(d.isOpen());
        d.type(IDC_SAMPLE_SIZE, "7");
        d.selectPage(0);
        d.type(IDC_SAMPLE_SIZE, "8");
        d.press(VK_RETURN);
        CHECK_FALSE(d.isOpen());
    });
    CHECK(result == IDOK);
    CHECK(std::vector{first.value, second.value} == std::vector{8, 7});
    CHECK(first.applied);
    CHECK(second.applied);
    CHECK_FALSE(third.applied);
    CHECK(run(sheet, pressButton(IDCANCEL)) == IDCANCEL);
}

TEST_CASE("a file dialog adds its default extension, and a hooked one hears of the user's choices") {
    class HookedDialog : public CFileDialog {
    public:
        HookedDialog() : CFileDialog(Mode::save, "*.a", "name", OFN_NOCHANGEDIR, "A|*.a|B|*.b||") {
            SetTemplate(IDD_SAMPLE_PAGE);
        }
        int refusals = 1;

    private:
        void OnTypeChange() override {
            // nFilterIndex counts from 1, while the script selects from 0: entry 1 of the list,
            // filter B, gives 2 and so "name2".
            SetFileName(GetFileName() + CString::Format("%lu", m_ofn.nFilterIndex));
        }
        // Refuses the first OK, when `refusals` is 1, and accepts the second, when it is 0. That
        // is why the script presses OK again after chooseFile.
        bool OnFileNameOK() override { return refusals-- == 0; }
    } dialog;

    const TempFolder folder;
    const int result = run(dialog, [&](Dialog& d) {
        CHECK(d.isVisible(IDC_SAMPLE_SIZE));
        d.select(cmb1, 1);
        CHECK(dialog.GetFileName() == "name2");
        chooseFile(folder.path("plan"))(d);
        CHECK(d.isOpen());
        d.click(IDOK);
    });
    CHECK(result == IDOK);
    // The added extension follows the filter chosen in the script, B, and not the "*.a" given to
    // the constructor.
    CHECK(dialog.GetPathName() == folder.path("plan.b"));
}

TEST_CASE("the print-setup dialog holds the default printer") {
    CPrintDialog dialog(true);
    CHECK(dialog.CreatePrinterDC().GetSafeHdc() == nullptr);
    REQUIRE(dialog.GetDefaults());
    // With this flag set, Windows returns the default printer without showing a dialog, and the
    // script would wait for nothing.
    dialog.m_pd.Flags &= ~PD_RETURNDEFAULT;
    CHECK(run(dialog, pressButton(IDOK)) == IDOK);
    CHECK(dialog.GetDeviceName() == "Virtual Plotter");
    CHECK(GetDeviceCaps(dialog.CreatePrinterDC(), PHYSICALWIDTH) == 5100);
}

TEST_CASE("the driver fails instead of hanging") {
    SampleDialog dialog;
    // No script is given for this box, so the driver has to report its text instead of waiting for
    // an answer.
    dialog.action = [] { AfxMessageBox("Surprise", MB_YESNO); };
    CHECK_THROWS_WITH(run(dialog, pressButton(IDC_SAMPLE_ACTION)), doctest::Contains("[Surprise]"));
    // The same object runs again after each failure, so the driver must also have closed the
    // dialog it gave up on.
    CHECK_THROWS_WITH(run(dialog, [](Dialog&) {}), doctest::Contains("left open"));
    CHECK_THROWS_WITH(run(dialog, pressButton(IDOK), pressButton(IDOK)), doctest::Contains("did not open"));
    CHECK_THROWS_WITH(run(dialog, pressButton(999)), doctest::Contains("no control 999"));
}

TEST_CASE("the layout check finds each kind of fault") {
    CDialog dialog(IDD_BAD_LAYOUT);
    run(dialog, [](Dialog& d) {
        // Compares the whole list in order, so a fault reported twice or a false alarm fails as
        // surely as a missed one.
        CHECK(layoutFaults(d.handle()) == CStringArray{"101 \"Far too long a label\" is cut off",
                                                       "102 \"A\" overlaps 103 \"B\"",
                                                       "2 \"C\" reaches outside the dialog"});
        d.click(IDCANCEL);
    });
}
