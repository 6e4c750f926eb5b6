/*
 * Drives the raster save dialog through its controls and compares what it shows, returns and
 * stores. RasterDialog supplies the view, and optionally a layout and a picked window, by setting
 * the dialog's members before it runs. Options travel through the registry key that settingsKey
 * opens: tests write it before a dialog starts and read it after OK. A host window records the
 * messages that a change of area sends.
 */
#include "printing/save_bmp_dlg.h"

#include "settings/registry_root.h"
#include "support/dialog_driver.h"
#include "support/host_window.h"
#include "support/temp_folder.h"
#include "support/test.h"
#include "util/number_text.h"

#include <fx/registry.h>

#include <dlgs.h>

namespace {

constexpr int kEstimate = 1102;
constexpr int kWidth = 1104;
constexpr int kHeight = 1106;
constexpr int kQualityLabel = 1108;
constexpr int kQuality = 1109;
constexpr int kWindowSize = 1112;
constexpr int kConstrain = 1113;
constexpr int kMask = 1115;
constexpr int kArea = 1173;
constexpr int kUseScale = 1275;
constexpr int kScale = 1276;
constexpr int kPickWindow = 1361;
constexpr int kLineStep = 1451;

// The position in this list, counted from 1, is the format number that is passed in and stored: 5
// is png. The index in the dialog's combo box is one less.
constexpr char kFilter[] = "1|*.bmp|2|*.jpg|3|*.gif|4|*.pcx|5|*.png|6|*.tif|7|*.tga|8|*.wmf||";

using Messages = std::vector<HostWindow::Message>;
// The second number tells the host whether the picked window is the current area (1) or not (0).
constexpr HostWindow::Message kWindowArea{0x80C3, 1};
constexpr HostWindow::Message kOtherArea{0x80C3, 0};

/// The dialog for a view of 1000 x 800 pixels, without a layout or a picked window.
struct RasterDialog : CSaveBmpDlg {
    explicit RasterDialog(const char* name = nullptr, int format = 0)
        : CSaveBmpDlg(Mode::save, nullptr, name, OFN_NOCHANGEDIR, kFilter, nullptr, format) {
        m_windowSize = {1000, 800};
        // The pixels above give the raster size without a scale. This second size is what a scale
        // multiplies: 4 turns 250 x 200.25 into 1000 x 801.
        m_displayWidth = 250;
        m_displayHeight = 200.25;
    }

    void addLayout() {
        m_hasLayout = true;
        m_layoutSize = {300, 100};
        m_layoutAspect = 3;
    }

    void pickWindow() {
        // From the first corner to the second x falls while y rises; the size must still come out
        // as 100 x 200.
        m_pickedCorners[0] = {150, 20};
        m_pickedCorners[1] = {50, 220};
        m_pickedAspect = 0.5;
    }

    int run(Script script) {
        return runDialog([this] { return DoModal(); }, script);
    }

    // Runs the script and then cancels, so that the dialog can be examined without storing its
    // options.
    void look(const Script& script) {
        run([&](Dialog& d) {
            script(d);
            d.click(IDCANCEL);
        });
    }
};

CRegKey settingsKey() {
    return CRegKey::create(g_registryRoot + "Option\\save2bmp");
}

CString shownSize(const Dialog& d) {
    return d.text(kWidth) + " x " + d.text(kHeight);
}

} // namespace

TEST_CASE("stored raster options are brought into their ranges") {
    const CRegKey key = settingsKey();
    // 12 lies beyond the eight formats and ends up as the last of them, hence plan.wmf below.
    key.writeDword("BitmapFormat", 12);
    key.writeDword("SaveArea", 4);
    key.writeDword("JpegCompress", 0);
    key.writeDword("LineIncSize", UINT_MAX);
    const RasterOptions options = RasterOptions::load();
    CHECK(options.area == SaveArea::extents);
    CHECK(options.jpegQuality == 1);
    CHECK(options.lineStep == 9);
    for (const double scale : {0.0, -2.0, HUGE_VAL, std::nan("")}) {
        key.writeDouble("Scale", scale);
        CHECK(RasterOptions::load().scale == 1);
    }

    CHECK(RasterDialog("plan.dwg").GetPathName() == "plan.wmf");
    // A format passed to the constructor goes before the stored one.
    CHECK(RasterDialog("plan.dwg", 5).GetPathName() == "plan.png");
    CHECK(RasterDialog().GetPathName() == "");
    key.writeDword("BitmapFormat", 0);
    CHECK(RasterDialog("plan").GetPathName() == "plan.bmp");
}

TEST_CASE("the raster dialog opens on a stored area only when there is one") {
    // Area 1 is the picked window and 3 the layout. When the stored one is not available, the
    // dialog falls back to the display and the host gets no message.
    const std::tuple<DWORD, bool, const char*, Messages> cases[] = {
        {1, false, "Current Display", {}},
        {3, false, "Current Display", {}},
        {1, true, "Pick Window", {kWindowArea}},
        {3, true, "Current Layout", {}},
    };
    HostWindow host;
    for (const auto& [stored, available, shown, messages] : cases) {
        settingsKey().writeDword("SaveArea", stored);
        RasterDialog dialog;
        dialog.m_notifyWindow = &host;
        if (available) {
            dialog.addLayout();
            dialog.pickWindow();
        }
        dialog.look([&](Dialog& d) {
            CHECK(d.text(kArea) == shown);
            CHECK(d.items(kArea).size() == (available ? 4 : 3));
        });
        CHECK(host.takeMessages() == messages);
    }
}

TEST_CASE("one side of the raster follows the other, by the proportion of the area") {
    HostWindow host;
    RasterDialog dialog;
    dialog.m_notifyWindow = &host;
    dialog.addLayout();
    dialog.look([&](Dialog& d) {
        CHECK(d.title() == "Save as raster file");
        CHECK(d.text(kEstimate) == " Bitmap file size: 2.3 Mb  ");
        // 102 * 800 / 1000 = 81.6, which rounds to 82.
        d.type(kWidth, "102");
        CHECK(shownSize(d) == "102 x 82");
        CHECK(d.text(kEstimate) == " Bitmap file size: 25.0 Kb  ");
        // No width follows from a height of 0, so the old one stays.
        d.type(kHeight, "0");
        CHECK(shownSize(d) == "102 x 0");
        // The typed text is left alone even beyond the range of int; the width that follows from
        // it is held at INT_MAX.
        d.type(kHeight, "99999999999");
        CHECK(shownSize(d) == "2147483647 x 99999999999");
        d.click(kWindowSize);
        d.check(kConstrain, false);
        d.type(kHeight, "8");
        CHECK(shownSize(d) == "1000 x 8");
        CHECK(d.text(kEstimate) == " Bitmap file size: 24.0 Kb  ");

        d.select(kArea, 3);
        CHECK(shownSize(d) == "300 x 100");
        CHECK_FALSE(d.isEnabled(kConstrain));
        // The proportion box was cleared above, yet the width follows: a layout keeps its own 3 :
        // 1.
        d.type(kHeight, "50");
        CHECK(shownSize(d) == "150 x 50");

        // The selection itself opens the warning and does not return until that is answered, so it
        // runs inside a runDialog of its own.
        runDialog([&] { d.select(kArea, 1); },
                  messageBox("Warning: You should pick window before you save to file."));
        // With no window picked there is no size to work from, and the entered width goes back to
        // 0.
        d.paste(kWidth, "50");
        CHECK(shownSize(d) == "0 x 0");
    });
    // One message for each of the two changes of area, in their order.
    CHECK(host.takeMessages() == Messages{kOtherArea, kWindowArea});
    CHECK_FALSE(settingsKey().hasValue("SaveArea"));
}

TEST_CASE("a raster scale, written with the decimal separator, multiplies the size of each area") {
    RasterDialog dialog;
    dialog.addLayout();
    dialog.pickWindow();
    dialog.look([](Dialog& d) {
        CHECK_FALSE(d.isEnabled(kScale));
        d.check(kUseScale);
        CHECK(shownSize(d) == "250 x 200");
        CHECK_FALSE((d.isChecked(kConstrain) || d.isEnabled(kConstrain) || d.isEnabled(kWidth) ||
                     d.isEnabled(kWindowSize)));
        d.type(kScale, formatLocaleDouble(2.5, 1));
        // 200.25 * 2.5 = 500.625, so the height rounds up to 501.
        CHECK(shownSize(d) == "625 x 501");
        d.select(kArea, 1);
        CHECK(shownSize(d) == "250 x 500");
        d.select(kArea, 3);
        for (const char* refused : {"0", "-1", "2x"}) {
            // Pasted, not typed: typing "2x" would pass through "2", a valid scale that would
            // change the size. A refused text leaves 2.5 in force.
            d.paste(kScale, refused);
            CHECK(shownSize(d) == "750 x 250");
        }
    });
}

TEST_CASE("confirming the raster dialog stores the choices, and the next one starts on them") {
    const TempFolder folder;
    RasterDialog dialog(folder.path("plan.dwg"));
    CHECK(dialog.run([](Dialog& d) {
        CHECK_FALSE(d.isEnabled(kQuality));
        d.select(cmb1, 1);
        // The key goes to whichever window has the focus, so the focus has to be set first.
        d.focus(kQuality);
        d.press(VK_PRIOR);
        CHECK(d.text(kQualityLabel) == "&Jpeg quality : 8");
        d.select(kArea, 2);
        d.check(kMask);
        d.select(kLineStep, 4);
        d.check(kUseScale);
        d.type(kScale, "4");
        d.click(IDOK);
    }) == IDOK);
    CHECK(dialog.GetPathName() == folder.path("plan.jpg"));
    CHECK(dialog.m_pictureSize == CSize(1000, 801));

    // The format is one more than the index selected above. ConstrainProportion is 0 because
    // turning on the scale clears that box.
    const std::pair<const char*, DWORD> stored[] = {
        {"BitmapFormat", 2},        {"SaveArea", 2},           {"IncludeMask", 1}, {"JpegCompress", 8},
        {"ConstrainProportion", 0}, {"InputScaleDirectly", 1}, {"LineIncSize", 4},
    };
    for (const auto& [name, value] : stored)
        CHECK(settingsKey().readDword(name) == value);

    RasterDialog next(folder.path("plan"));
    next.run([](Dialog& d) {
        CHECK(d.text(kScale) == formatLocaleDouble(4, 8));
        CHECK(shownSize(d) == "1000 x 801");
        CHECK(d.isEnabled(kQuality));
        // A text that is no number does not stop OK; the last valid scale, 4, is stored again.
        d.paste(kScale, "7x");
        d.click(IDOK);
    });
    for (const auto& [name, value] : stored)
        CHECK(settingsKey().readDword(name) == value);
    CHECK(settingsKey().readDouble("Scale") == 4.0);
}

TEST_CASE("a stored raster scale that is not retyped is stored again as it was") {
    const TempFolder folder;
    // Neither value survives a trip through text with eight decimals: 4e-9 would come back as 0.
    // The exact comparison below therefore shows that the number is kept apart from its text.
    for (const double scale : {1.0 / 3, 4e-9}) {
        settingsKey().writeDouble("Scale", scale);
        RasterDialog dialog(folder.path("plan.dwg"));
        CHECK(dialog.run([](Dialog& d) {
            d.check(kUseScale);
            d.click(IDOK);
        }) == IDOK);
        CHECK(settingsKey().readDouble("Scale") == scale);
    }
}

TEST_CASE("Pick window ends the raster dialog, which can then go on where it was") {
    const TempFolder folder;
    RasterDialog dialog(folder.path("plan"));
    CHECK(dialog.run([](Dialog& d) {
        d.select(cmb1, 4);
        d.check(kMask);
        // The result is IDCANCEL, as for a cancelled dialog; m_windowPicked is what tells the two
        // apart. The path already has the extension of the chosen format.
        d.click(kPickWindow);
    }) == IDCANCEL);
    CHECK(dialog.m_windowPicked);
    CHECK(dialog.m_pickedPath == folder.path("plan.png"));
    CHECK_FALSE(settingsKey().hasValue("IncludeMask"));

    dialog.pickWindow();
    dialog.m_options.area = SaveArea::window;
    // If the settings were read again, the mask would be lost, since ending by Pick window did not
    // store it.
    dialog.m_readSettings = false;
    dialog.look([](Dialog& d) {
        CHECK(d.selection(cmb1) == 4);
        CHECK(d.isChecked(kMask));
        CHECK(shownSize(d) == "100 x 200");
        d.type(kWidth, "30");
        CHECK(shownSize(d) == "30 x 60");
    });
    // The flag of the first run must be gone, or this plain cancel would look like another pick.
    CHECK_FALSE(dialog.m_windowPicked);
}
