/*
 * Drives the print dialog through its controls and checks what it leaves in the caller's
 * PrintJobParams, in the printer's device mode and under the PrintCfg key of the registry. The
 * PrintJob fixture hands its record to initPrintManager and releases it at the end; in between,
 * show runs the dialog with a script that clicks and types. The expected scales and offsets follow
 * from a virtual plotter with 600 pixels to the inch and a printable part of 8 x 11 inches. Where
 * a test shows the dialog more than once, the later showings start from what the earlier ones
 * left.
 */
#include "settings/registry_root.h"
#include "support/dialog_driver.h"
#include "support/fake_tqio.h"
#include "support/host_window.h"
#include "support/leaks.h"
#include "support/locales.h"
#include "support/test.h"

#include <tqui/pen_sets.h>
#include <tqui/plot_style.h>
#include <tqui/print_job.h>

#include <fx/global_memory.h>
#include <fx/registry.h>

#include <cmath>
#include <dlgs.h>

using doctest::Approx;

namespace {

enum {
    kToFile = 1080,
    kPreview = 1120,
    kDevice = 1121,
    kDisplay = 1124,
    kWindow = 1125,
    kLayout = 1126,
    kWindowPick = 1127,
    kInch = 1135,
    kMm = 1136,
    kPaperSize = 1137,
    kRotation = 1140,
    kOffsetX = 1142,
    kOffsetY = 1144,
    kCenter = 1145,
    kUnitLabel = 1146,
    kPaperUnits = 1147,
    kDrawingUnits = 1148,
    kFit = 1150,
    kCopies = 1272,
    kCopiesSpin = 1273,
    kPlotStyle = 1438,
};

// Given to click as a further argument, a script like this one works the window that the click
// opens.
const Script kRefused = messageBox("Parameter error!");
const Script kClosePreview = [](Dialog& preview) { preview.press(VK_ESCAPE); };

// The root is read at each call. A constant at namespace scope would be fixed during static
// initialisation, whatever the root became later.
CString settingsKey() {
    return g_registryRoot + "PrintCfg";
}

// The handle is looked up anew at each call, so a change made by the printer's setup is seen. In
// deviceMode()->dmCopies the lock is a temporary and ends with the statement.
CGlobalLock<DEVMODEA> deviceMode() {
    return CGlobalLock<DEVMODEA>(TqUI::g_printPenSet.getPrintSetDlg().m_pd.hDevMode);
}

/// The scale and the offsets as they are shown.
CString placement(const Dialog& d) {
    return d.text(kPaperUnits) + " = " + d.text(kDrawingUnits) + " at " + d.text(kOffsetX) + " " +
           d.text(kOffsetY);
}

/// A host with a print dialog for a display of 10 x 5, a window of 2 x 4 and a layout of 16 x 11 units.
struct PrintJob {
    // The member initialisers run before this body, so the record is complete when it is handed
    // over. Results are written into job itself, which therefore has to live until
    // releasePrintManager.
    PrintJob() { REQUIRE(initPrintManager(&job) == TqUI::kOk); }
    ~PrintJob() { releasePrintManager(); }

    static int show(const Script& script) { return runDialog(showPrintManager, script); }

    /// The wParam of each notification since the last call.
    std::vector<WPARAM> notifications() {
        std::vector<WPARAM> values;
        for (const auto& [message, wParam] : host.takeMessages()) {
            // The host must hear nothing but this one message. Its wParam is 1 when the window
            // area is chosen, and 0 for the display and the layout.
            CHECK(message == 0x80C3);
            values.push_back(wParam);
        }
        return values;
    }

    HostWindow host;
    FakeDrawing drawing;
    // selectedArea will point at one of the three areas in this record, so the tests compare
    // addresses and not sizes.
    PrintJobParams job{
        .drawing = &drawing,
        .windowArea = {{1, 1}, {3, 5}, 2, 4},
        .displayArea = {{0, 0}, {10, 5}, 10, 5},
        .layoutArea = {{0, 0}, {16, 11}, 16, 11},
        .hostWindow = &host,
    };
};

} // namespace

TEST_CASE_FIXTURE(PrintJob, "the first print is the display, fitted and centred") {
    CHECK(show([](Dialog& d) {
              CHECK(d.text(kDevice) == "&Device Set ... [Virtual Plotter]");
              CHECK(d.text(kPaperSize) == "Paper Size 8.00 by 11.00");
              CHECK(d.items(kRotation) == CStringArray{"0", "90", "180", "270"});
              // Fitting takes the smaller of 8 / 10 and 11 / 5 inches to the unit, so the width
              // decides. The drawing is then 4 inches high, and (11 - 4) / 2 = 3.5 inches remain
              // above it, shown as a negative offset.
              CHECK(placement(d) == "8.000000 = 10.000000 at 0.000000 -3.500000");
              // Centring and fitting hold the offset and scale fields while they are on, and this
              // job has no layout to choose.
              for (const int id : {kLayout, kOffsetX, kOffsetY, kPaperUnits, kDrawingUnits})
                  CHECK_FALSE(d.isEnabled(id));
              d.press(VK_RETURN);
          }) == TqUI::kOk);

    CHECK(notifications().empty());
    CHECK(job.selectedArea == &job.displayArea);
    // No window was picked, so the display has taken the place of the fixture's window, which was
    // 2 wide.
    CHECK(job.windowArea.width == 10);
    CHECK(CSize(job.physicalWidth, job.physicalHeight) == CSize(5100, 6600));
    // The paper's size below is that of this printable part, not of the sheet: 4800 / 600 = 8 by
    // 6600 / 600 = 11.
    CHECK(CSize(job.printableWidth, job.printableHeight) == CSize(4800, 6600));
    CHECK(job.paperWidth == 8);
    CHECK(job.paperHeight == 11);
    // 8 inches / 10 units * 600 pixels.
    CHECK(job.scale == 480);
    CHECK(CPoint(job.offsetX, job.offsetY) == CPoint(0, -2099));
    CHECK(job.rotation == 0);
}

TEST_CASE_FIXTURE(PrintJob, "the fit and the centring follow the area, the rotation and the unit") {
    job.hasLayout = true;
    show([&](Dialog& d) {
        d.select(kRotation, 1);
        // At 90 degrees the area is 5 wide and 10 high, so now the height decides, with 11 inches
        // = 10 units. The width becomes 5.5 inches, which leaves (8 - 5.5) / 2 = 1.25 at the side.
        CHECK(placement(d) == "11.000000 = 10.000000 at 1.250000 0.000000");
        d.click(kMm);
        CHECK(d.text(kPaperSize) == "Paper Size 203.20 by 279.40");
        CHECK(d.text(kUnitLabel) == "Print mm");
        // The placement from before times 25.4: numbers that the dialog worked out itself follow
        // the unit.
        CHECK(placement(d) == "279.400000 = 10.000000 at 31.750000 0.000000");

        d.click(kLayout);
        CHECK(job.selectedArea == &job.layoutArea);
        // Turned, the layout is 11 x 16 units, and 11 / 16 is less than 8 / 11, so the height
        // decides again. The 22 characters are the scale without the offsets.
        CHECK(placement(d).Left(22) == "279.400000 = 16.000000");
        d.click(kWindow);
        d.click(kDisplay);
        // One for each of the three clicks on an area. Opening the dialog, the rotation and the
        // unit sent none.
        CHECK(notifications() == std::vector<WPARAM>{0, 1, 0});

        // A scale of the user's own is centred when its field is left, or applied with Enter.
        d.click(kInch);
        d.check(kFit, false);
        // A scale field takes neither the minus nor the letter, so it holds 2 afterwards. The
        // offset fields do take a minus, as the -1 below shows.
        d.type(kPaperUnits, "-2x");
        d.focus(kDrawingUnits);
        // At 2 / 10 inch to the unit the turned area is 1 x 2 inches, which leaves (8 - 1) / 2 =
        // 3.5 and (11 - 2) / 2 = 4.5.
        CHECK(placement(d) == "2 = 10.000000 at 3.500000 -4.500000");
        d.type(kDrawingUnits, "5");
        // In a field that was just edited Enter applies the number and leaves the dialog open,
        // while in the first test it prints. At 2 / 5 the drawing is 2 x 4 inches.
        d.press(VK_RETURN);
        CHECK(placement(d) == "2 = 5 at 3.000000 -3.500000");

        // What the user typed is not converted.
        d.check(kCenter, false);
        d.type(kOffsetX, "-1x");
        d.click(kMm);
        CHECK(placement(d) == "2 = 5 at -1 -3.500000");
        d.click(IDCANCEL);
    });
    // Cancel does not even leave an empty key behind.
    CHECK_FALSE(CRegKey::open(settingsKey()));
}

TEST_CASE_FIXTURE(PrintJob, "Print fills the record and the device mode, and keeps the settings as shown") {
    job.hasLayout = true;
    CHECK(show([](Dialog& d) {
              d.click(kLayout);
              d.click(kMm);
              d.select(kRotation, 3);
              d.check(kFit, false);
              d.check(kCenter, false);
              // 50.8 mm are 2 inches for 4 units, hence half an inch or 300 pixels to the unit.
              d.type(kPaperUnits, "50.8");
              d.type(kDrawingUnits, "4");
              d.type(kOffsetX, "25.4");
              d.type(kOffsetY, "-12.7");
              // The largest number that dmCopies, a short, can hold.
              d.type(kCopies, "32767");
              d.check(kToFile);
              d.click(IDOK);
          }) == TqUI::kOk);
    CHECK(job.selectedArea == &job.layoutArea);
    // The paper's size is recorded in the chosen unit, the scale and the offsets in printer
    // pixels.
    CHECK(job.paperWidth == Approx(203.2));
    CHECK(job.scale == Approx(300));
    CHECK(CPoint(job.offsetX, job.offsetY) == CPoint(600, -299));
    CHECK(job.rotation == 3);
    CHECK(job.printToFile);
    CHECK(deviceMode()->dmCopies == 32767);

    const CRegKey key = CRegKey::open(settingsKey());
    // Area numbers the display, the window and the layout from 1, and Unit 2 stands for mm.
    for (const auto& [name, value] :
         {std::pair{"Area", 3U}, {"Unit", 2}, {"Rotate", 3}, {"Center", 0}, {"ScaleFit", 0}})
        CHECK_MESSAGE(key.readDword(name) == value, name);
    // Compared exactly: what is stored is the number as typed, in the unit that was set, and not a
    // value worked back from pixels.
    for (const auto& [name, value] :
         {std::pair{"OffsetX", 25.4}, {"OffsetY", -12.7}, {"ScalePaperUnit", 50.8}, {"ScaleDrawingUnit", 4}})
        CHECK_MESSAGE(key.readDouble(name) == value, name);

    show([](Dialog& d) {
        CHECK(placement(d) == "50.800000 = 4.000000 at 25.400000 -12.700000");
        CHECK(d.selection(kRotation) == 3);
        CHECK(d.text(kCopies) == "32767");
        for (const int id : {kLayout, kMm, kToFile})
            CHECK(d.isChecked(id));
        for (const int id : {kOffsetX, kOffsetY, kPaperUnits, kDrawingUnits})
            CHECK(d.isEnabled(id));
        d.click(IDCANCEL);
    });
}

TEST_CASE_FIXTURE(PrintJob, "the print dialog shows and reads numbers with the decimal separator") {
    CHECK(show([](Dialog& d) {
              CHECK(d.text(kPaperSize) == withLocalSeparator("Paper Size 8.00 by 11.00"));
              CHECK(placement(d) == withLocalSeparator("8.000000 = 10.000000 at 0.000000 -3.500000"));
              d.check(kFit, false);
              d.check(kCenter, false);
              d.type(kPaperUnits, withLocalSeparator("1.5"));
              d.type(kDrawingUnits, withLocalSeparator("2.5"));
              d.type(kOffsetX, withLocalSeparator("0.25"));
              d.click(IDOK);
          }) == TqUI::kOk);
    // 1.5 / 2.5 * 600. Reading that stopped at the separator would give 1 / 2 * 600 = 300.
    CHECK(job.scale == Approx(360));
    CHECK(CPoint(job.offsetX, job.offsetY) == CPoint(150, -2099));
}

TEST_CASE_FIXTURE(PrintJob, "the print dialog opens on the stored area, or on the window that was picked") {
    struct Case {
        DWORD stored;
        bool hasLayout;
        bool picked;
        int button;
        const PrintArea* area;
        std::vector<WPARAM> notifications;
    };
    // An unknown area such as 9 selects nothing and sends nothing, and a stored layout gives way
    // to the display when the job has none. In the last case the stored display is chosen first
    // and the picked window after it, so the host hears 0 and then 1.
    const Case cases[] = {
        {9, true, false, 0, nullptr, {}},
        {1, false, false, kDisplay, &job.displayArea, {0}},
        {2, false, false, kWindow, &job.windowArea, {1}},
        {3, true, false, kLayout, &job.layoutArea, {0}},
        {3, false, false, kDisplay, &job.displayArea, {0}},
        {1, false, true, kWindow, &job.windowArea, {0, 1}},
    };
    for (const Case& c : cases) {
        CAPTURE(&c - cases);
        CRegKey::create(settingsKey()).writeDword("Area", c.stored);
        job.hasLayout = c.hasLayout;
        job.windowAreaUnset = !c.picked;
        // A case without a pick overwrites the window with the display, 10 wide, so every case has
        // to start from 2 again.
        job.windowArea.width = 2;
        show([&](Dialog& d) {
            for (const int id : {kDisplay, kWindow, kLayout})
                CHECK(d.isChecked(id) == (id == c.button));
            d.click(IDCANCEL);
        });
        CHECK(job.selectedArea == c.area);
        CHECK(job.windowArea.width == (c.picked ? 2 : 10));
        CHECK(notifications() == c.notifications);
    }
}

TEST_CASE_FIXTURE(PrintJob, "a picked window can be printed before any settings are stored") {
    job.windowAreaUnset = false;
    show([&](Dialog& d) {
        // A pick alone does not select the window; in the test above it does so because settings
        // are stored.
        CHECK(d.isChecked(kDisplay));
        CHECK(notifications().empty());
        d.click(kWindow);
        d.click(IDOK);
    });
    CHECK(job.windowArea.width == 2);
    // The window is 2 x 4 units. Of 8 / 2 = 4 and 11 / 4 = 2.75 inches to the unit the smaller one
    // fits, and 2.75 * 600 = 1650.
    CHECK(job.scale == 1650);
}

TEST_CASE_FIXTURE(PrintJob, "odd stored print settings open and print") {
    const CRegKey key = CRegKey::create(settingsKey());
    key.writeDword("Area", 0);
    key.writeDword("Unit", 7);
    key.writeDword("Rotate", 4);
    key.writeDword("ScaleFit", 0);
    // Stored as a float where a double is read, so the 5 does not count and the scale opens as 1.
    key.writeFloat("ScalePaperUnit", 5);
    show([](Dialog& d) {
        CHECK(d.isChecked(kMm));
        CHECK(placement(d) == "1.000000 = 1 at 0.000000 0.000000");
        // The preview is refused with these settings, while Print goes ahead and takes the display
        // area.
        d.click(kPreview, kRefused);
        d.click(IDOK);
    });
    CHECK(job.selectedArea == &job.displayArea);
    // A rotation of 4 lies outside 0 to 3 and becomes -1, which is also written back, as the DWORD
    // 0xFFFFFFFF.
    CHECK(job.rotation == -1);
    CHECK(key.readDword("Rotate") == DWORD(-1));
}

TEST_CASE_FIXTURE(PrintJob, "stored print numbers that are not retyped are kept as they were") {
    const CRegKey key = CRegKey::create(settingsKey());
    key.writeDword("Center", 0);
    key.writeDword("ScaleFit", 0);
    // None of these survives being shown with six decimals: 1 / 3 appears as 0.333333, and 3e-7 as
    // 0.000000, which would be refused as a scale if it were read back from its field.
    const std::pair<const char*, double> numbers[] = {
        {"OffsetX", 1.0 / 3}, {"OffsetY", -4e-7}, {"ScalePaperUnit", 1.0 / 3}, {"ScaleDrawingUnit", 3e-7}};
    for (const auto& [name, value] : numbers)
        key.writeDouble(name, value);
    CHECK(show(pressButton(IDOK)) == TqUI::kOk);
    // The tolerance is narrow enough to tell 1 / 3 from 0.333333, so the scale has to come from
    // the stored numbers and not from the text.
    CHECK(job.scale == Approx(1.0 / 3 / 3e-7 * 600).epsilon(1e-13));
    for (const auto& [name, value] : numbers)
        CHECK_MESSAGE(key.readDouble(name) == value, name);
}

// Print with the settings as they were read writes nothing, so the unusable value stays as it was stored.
TEST_CASE_FIXTURE(PrintJob, "stored print numbers that are no finite number count as not stored") {
    const CRegKey key = CRegKey::create(settingsKey());
    key.writeDword("Center", 0);
    key.writeDword("ScaleFit", 0);
    const std::pair<const char*, double> defaults[] = {
        {"OffsetX", 0}, {"OffsetY", 0}, {"ScalePaperUnit", 1}, {"ScaleDrawingUnit", 1}};
    for (const double unusable : {double{INFINITY}, double{-INFINITY}, double{NAN}}) {
        for (const auto& [name, value] : defaults) {
            CAPTURE(unusable);
            CAPTURE(CString(name));
            // Leaves one unusable value at a time, so that none from an earlier round affects the
            // result.
            for (const auto& [each, unused] : defaults)
                key.deleteValue(each);
            key.writeDouble(name, unusable);
            CHECK(show([](Dialog& d) {
                      CHECK(placement(d) == "1.000000 = 1 at 0.000000 0.000000");
                      d.click(IDOK);
                  }) == TqUI::kOk);
            CHECK(job.scale == 600);
            CHECK(CPoint(job.offsetX, job.offsetY) == CPoint(0, 0));
            CHECK_FALSE(key.readDouble(name));
            CHECK(key.hasValue(name));
        }
    }
}

TEST_CASE_FIXTURE(PrintJob, "Window Pick saves the settings for the next showing") {
    CHECK(show([](Dialog& d) {
              d.select(kRotation, 2);
              d.check(kToFile);
              d.type(kCopies, "3");
              // Ends the dialog with kPickWindow instead of kOk. The rotation, the copies and the
              // choice of a file still have to be there at the next showing.
              d.click(kWindowPick);
          }) == TqUI::kPickWindow);
    // This is the host's part. The first showing had put the display into windowArea, so the
    // picked window is written again, and the flag is cleared to make it count.
    job.windowArea = {{1, 1}, {3, 5}, 2, 4};
    job.windowAreaUnset = false;

    CHECK(show([](Dialog& d) {
              CHECK(d.text(kCopies) == "3");
              // Copies that cannot be printed are not kept, and do not hold up the pick.
              d.type(kCopies, "0");
              d.click(kWindowPick);
          }) == TqUI::kPickWindow);
    CHECK(show([](Dialog& d) {
              CHECK(d.text(kCopies) == "3");
              d.click(IDOK);
          }) == TqUI::kOk);
    CHECK(job.selectedArea == &job.windowArea);
    // The window was already selected on opening, as the pick now meets stored settings. A half
    // turn does not change the fit, so the scale is 2.75 * 600 again.
    CHECK(job.scale == 1650);
    CHECK(job.rotation == 2);
    CHECK(job.printToFile);
    CHECK(deviceMode()->dmCopies == 3);
}

TEST_CASE_FIXTURE(PrintJob, "a scale, an offset or copies that cannot be printed are refused") {
    // 32768 is one more than a short can hold, and 65537 would pass as 1 if it were cut to 16 bits
    // before the check.
    const std::pair<int, const char*> cases[] = {
        {kPaperUnits, "0"},  {kPaperUnits, "-1"}, {kDrawingUnits, "abc"},
        {kDrawingUnits, ""}, {kOffsetX, "1-"},    {kOffsetY, "inf"},
        {kCopies, "0"},      {kCopies, "32768"},  {kCopies, "65537"},
    };
    deviceMode()->dmCopies = 2;
    CHECK(show([&](Dialog& d) {
              d.check(kFit, false);
              d.check(kCenter, false);
              for (const auto& [field, text] : cases) {
                  CAPTURE(CString(text));
                  // Pasted, because typing leaves out characters such as the minus in a scale
                  // field.
                  d.paste(field, text);
                  d.click(IDOK, kRefused);
                  CHECK(d.hasFocus(field));
                  // Puts the field right, so that the next refusal and the focus after it belong
                  // to the next field alone.
                  d.type(field, "1");
              }
              // Centring does not hold the user in a bad field.
              d.check(kCenter);
              d.type(kPaperUnits, "0");
              d.click(IDOK, kRefused);
              d.click(IDCANCEL);
          }) == TqUI::kCancelled);
    CHECK(deviceMode()->dmCopies == 2);
}

TEST_CASE_FIXTURE(PrintJob, "nothing is printed or previewed of an empty area, or without a printer") {
    // doctest runs the test once for each subcase, each time with a new fixture, so the two
    // conditions do not meet.
    SUBCASE("an empty area") {
        job.displayArea = {};
    }
    SUBCASE("no printer") {
        TqUI::g_printPenSet.getPrintSetDlg().FreeDeviceMemory();
    }
    show([](Dialog& d) {
        d.click(kPreview, kRefused);
        d.click(IDOK, kRefused);
        d.click(IDCANCEL);
    });
    CHECK_FALSE(CRegKey::open(settingsKey()));
}

TEST_CASE_FIXTURE(PrintJob, "the spin control steps the copies and touches nothing else") {
    show([](Dialog& d) {
        CRect spin;
        GetClientRect(d.item(kCopiesSpin), &spin);
        // Each step starts from a typed number and does not build on the one before. The arrows
        // are hit by position, a quarter of the way down for the upper one and three quarters for
        // the lower one.
        const auto step = [&](const char* from, int y) {
            d.type(kCopies, from);
            d.clickAt(kCopiesSpin, {spin.CenterPoint().x, y});
            return d.text(kCopies);
        };
        const int up = spin.Height() / 4, down = spin.Height() * 3 / 4;
        d.check(kToFile);
        CHECK(step("3", up) == "4");
        CHECK(step("3", down) == "2");
        // At 1 and at 32767 the number stays where it is and does not wrap round.
        CHECK(step("1", down) == "1");
        CHECK(step("32767", up) == "32767");
        CHECK(d.isChecked(kToFile));
        d.click(IDCANCEL);
    });
}

TEST_CASE_FIXTURE(PrintJob, "the print dialog follows the printer's setup") {
    show([](Dialog& d) {
        d.type(kCopies, "5");
        // Cancelling the setup must not touch the copies that were typed. After its OK they are 1
        // again, even though the script changed only the orientation.
        d.click(kDevice, pressButton(IDCANCEL));
        CHECK(d.text(kCopies) == "5");

        d.click(kDevice, [](Dialog& setup) {
            setup.click(rad2); // Landscape.
            setup.click(IDOK);
        });
        CHECK(d.text(kCopies) == "1");
        CHECK(d.text(kPaperSize) == "Paper Size 11.00 by 8.00");
        // The paper is now 11 x 8 inches. 11 / 10 is less than 8 / 5, so the drawing is 5.5 inches
        // high, and (8 - 5.5) / 2 = 1.25.
        CHECK(placement(d) == "11.000000 = 10.000000 at 0.000000 -1.250000");
        d.click(IDOK);
    });
    CHECK(job.physicalWidth == 6600);
}

TEST_CASE_FIXTURE(PrintJob, "a preview shows what is typed, and leaves the record and the registry alone") {
    show([&](Dialog& d) {
        d.check(kCenter, false);
        d.check(kFit, false);
        d.type(kPaperUnits, "4");
        d.type(kCopies, "0");
        // Two windows in a row: the 0 copies bring up the message, and the preview opens after it
        // all the same. That is the one render counted below.
        d.click(kPreview, kRefused, kClosePreview);
        d.click(IDCANCEL);
    });
    CHECK(fakeTqIO().callsTo("renderToDevice").size() == 1);
    // The fit from the opening, 8 / 10 * 600. The typed 4 would have made it 240.
    CHECK(job.scale == 480);
    // The field shows -3.5 from the centring, but the offset gets into the record only by Print.
    CHECK(job.offsetY == 0);
    CHECK_FALSE(CRegKey::open(settingsKey()));
}

TEST_CASE_FIXTURE(PrintJob, "a plot style confirmed in the print dialog is previewed, and outlasts Cancel") {
    enum { kColorMode = 1023, kBackground = 1164 };
    const CString key = settingsKey() + "\\plot";
    const PlotStyleSettings stored{.bkColorForAllLayouts = PlotStyleSettings::kAllLayouts};
    savePlotStyleToRegistry(key, &stored);
    const auto chooseColors = [](int mode, int button) {
        return [=](Dialog& style) {
            // The control stays hidden even though the stored style sets bkColorForAllLayouts.
            CHECK_FALSE(style.isVisible(kBackground));
            style.select(kColorMode, mode);
            style.click(button);
        };
    };
    show([&](Dialog& d) {
        d.click(kPlotStyle, chooseColors(kGreyLevels, IDOK));
        d.click(kPlotStyle, chooseColors(kBlackOnWhite, IDCANCEL));
        d.click(kPreview, kClosePreview);
        d.click(IDCANCEL);
    });
    // Mode 1 is the grey levels confirmed with OK. The black on white was cancelled, so it reaches
    // neither the preview nor the registry.
    CHECK(fakeTqIO().callsTo("setColorMode") == CStringArray{"setColorMode(1)"});
    CHECK(CRegKey::open(key).readDword("ColorMode") == 1U);
}

TEST_CASE_FIXTURE(PrintJob, "a stored plot style's numbers that are no finite numbers open as not stored") {
    enum { kScale = 1034, kMinWidth = 1455 };
    const CRegKey key = CRegKey::create(settingsKey() + "\\plot");
    for (const float unusable : {INFINITY, -INFINITY, NAN}) {
        CAPTURE(unusable);
        // The two numbers are kept in different types, one as a double and one as a float, so each
        // way of reading is tried.
        key.writeDouble("LineWeightScale", unusable);
        key.writeFloat("MinPenWidth", unusable);
        show([](Dialog& d) {
            d.click(kPlotStyle, [](Dialog& style) {
                CHECK(style.text(kScale) == "1.0000");
                CHECK(style.isVisible(kMinWidth));
                CHECK(style.text(kMinWidth) == "0");
                style.click(IDOK);
            });
            d.click(IDCANCEL);
        });
        // OK over the style as it was read writes nothing, so the unusable values stay as they were stored.
        CHECK_FALSE(key.readDouble("LineWeightScale"));
        CHECK_FALSE(key.readFloat("MinPenWidth"));
        // doctest cannot take an && apart, so the inner parentheses hand it a single bool.
        CHECK((key.hasValue("LineWeightScale") && key.hasValue("MinPenWidth")));
    }
}

TEST_CASE_FIXTURE(PrintJob, "the print manager copes with any order of calls, and with no host window") {
    // The fixture has already given job to the manager. A second init with no release in between
    // must replace it.
    PrintJobParams second = job;
    second.hostWindow = nullptr;
    // Set to something other than null, so that the check after the init proves that it is
    // cleared.
    second.selectedArea = &second.layoutArea;
    CHECK(initPrintManager(&second) == TqUI::kOk);
    CHECK(second.selectedArea == nullptr);

    CHECK(show([](Dialog& d) {
              // Called while the dialog is open, a second showing is turned away. The release is
              // accepted, but the open dialog must keep its record, since it still prints into
              // second afterwards.
              CHECK(showPrintManager() == TqUI::kUnavailable);
              CHECK(releasePrintManager() == TqUI::kOk);
              d.click(kWindow);
              d.click(IDOK);
          }) == TqUI::kOk);
    CHECK(second.selectedArea == &second.windowArea);
    CHECK(job.selectedArea == nullptr);
    // The window was clicked, but second has no host to tell, and the host of job must not be told
    // in its place.
    CHECK(notifications().empty());

    // By now the release made during the showing has taken effect.
    CHECK(showPrintManager() == TqUI::kUnavailable);
    CHECK(initPrintManager(nullptr) == TqUI::kCancelled);
    CHECK(leakedGdiObjects([&] {
              initPrintManager(&job);
              show([](Dialog& d) {
                  d.click(kPreview, kClosePreview);
                  d.click(IDCANCEL);
              });
          }) == 0);
}

TEST_CASE_FIXTURE(PrintJob,
                  "Print and the plot style's OK over what was read leave what others stored meanwhile") {
    const CRegKey settings = CRegKey::create(settingsKey());
    const CRegKey plot = CRegKey::create(settingsKey() + "\\plot");
    plot.writeDword("ColorMode", 1);
    CHECK(show(pressButton(IDOK)) == TqUI::kOk);
    show([&](Dialog& d) {
        d.click(kPlotStyle, [&](Dialog& style) {
            // Written after the style dialog has read the 1. Its OK finds nothing changed by the
            // user and must not put the 1 back.
            plot.writeDword("ColorMode", 0);
            style.click(IDOK);
        });
        // The same for the print dialog, which read its rotation when it opened.
        settings.writeDword("Rotate", 2);
        d.click(IDOK);
    });
    CHECK(settings.readDword("Rotate") == 2u);
    CHECK(plot.readDword("ColorMode") == 0u);
}
