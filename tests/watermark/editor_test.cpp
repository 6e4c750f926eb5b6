/*
 * Drives the watermark dialog through scripts and checks its fields, its preview and the watermark
 * it edits. The fixture owns that watermark: each run first puts the given settings into it, and
 * the dialog writes accepted input straight to it, so a script can check it while the dialog is
 * still open. Lengths are stored in whole points, 72 to the inch, and shown in the chosen unit.
 * Expected numbers are largely written with formatLocaleDouble, so that they follow the user's
 * decimal separator.
 */
#include "fixtures.h"

#include "resources/watermark_ids.h"
#include "support/dialog_driver.h"
#include "support/layout_check.h"
#include "support/locales.h"
#include "support/pixel_canvas.h"
#include "util/font_faces.h"
#include "util/number_text.h"
#include "watermark/watermark_dlg.h"

#include <colordlg.h>

namespace {

constexpr int kA4Portrait = 12;

struct Editor {
    CWaterMark mark;

    int run(const WaterMarkSettings& settings, const Script& script) {
        settingsOf(mark) = settings;
        return runDialog([&] { return CWaterMarkDlg(nullptr, mark).DoModal(); }, script);
    }
    /// Cancels the editor after the script.
    void look(const WaterMarkSettings& settings, const Script& script) {
        run(settings, [&](Dialog& d) {
            script(d);
            d.click(IDCANCEL);
        });
    }
};

CString sizeText(double width, double height) {
    return formatLocaleDouble(width, 2) + " x " + formatLocaleDouble(height, 2);
}

CRect previewBounds(Dialog& d, COLORREF color) {
    return PixelCanvas(d.item(IDC_WM_PREVIEW)).boundsOf(color);
}

} // namespace

TEST_CASE_FIXTURE(Editor, "the watermark editor shows every setting") {
    const CString face = listTrueTypeFaces().back();
    const WaterMarkSettings settings{.Name = "name",
                                     .Text = "DRAFT\r\n~filename~",
                                     .CharHeight = 144,
                                     .Margin = 18,
                                     .Font = face,
                                     .Color = colors::kBlue,
                                     .Mode = WaterMarkPosition::Tile,
                                     .Angle = -30,
                                     .Fill = false};
    look(settings, [&](Dialog& d) {
        CHECK(layoutFaults(d.handle()) == CStringArray{});
        // At 72 points to the inch, the height of 144 shows as 2, the margin of 18 as 0.25 and the
        // default page of 1224 by 792 as 17 by 11. The id 0 stands for the dialog itself, whose
        // text is its title.
        const std::pair<int, CString> texts[] = {
            {0, "Set watermark"},         {IDC_WM_NAME, "name"},
            {IDC_WM_TEXT, settings.Text}, {IDC_WM_FONT, face},
            {IDC_WM_HEIGHT, "2"},         {IDC_WM_MARGIN, formatLocaleDouble(0.25, 2)},
            {IDC_WM_POSITION, "Tile"},    {IDC_WM_ANGLE, "-30"},
            {IDC_WM_MARGIN_UNIT, "Inch"}, {IDC_WM_PAGE_SIZE, sizeText(17, 11)},
        };
        for (const auto& [id, text] : texts)
            CHECK(d.text(id) == text);
        CHECK_FALSE(d.isChecked(IDC_WM_FILL));
        CHECK(d.isChecked(IDC_WM_SAME_SCALE));
        CHECK(d.pixel(IDC_WM_COLOR, {5, 5}) == colors::kBlue);
    });
    CHECK(settingsOf(mark) == settings);
}

TEST_CASE_FIXTURE(Editor, "switching the unit or passing through the fields changes no stored length") {
    // None of these survives two decimals, or fifteen digits, followed by truncation.
    const WaterMarkSettings settings{
        .CharHeight = 100'000'003, .Margin = 7, .PageWidth = 595, .PageHeight = 841};
    look(settings, [&](Dialog& d) {
        for (const int unit : {1, 2, 0}) {
            d.select(IDC_WM_UNIT, unit);
            CHECK(mark.Unit == static_cast<LengthUnit>(unit));
            CHECK(d.hasFocus(IDC_WM_PAGE_SIZE));
            d.focus(IDC_WM_HEIGHT);
            // The clicks take the focus out of the height field, and two of them leave Fill as it
            // was for the comparison at the end.
            d.click(IDC_WM_FILL);
            d.click(IDC_WM_FILL);
        }
    });
    CHECK(settingsOf(mark) == settings);
}

TEST_CASE_FIXTURE(Editor, "typed lengths follow the unit and decimal separator, and bad ones are ignored") {
    look({.Text = "A"}, [&](Dialog& d) {
        // Choosing this entry also switches the unit. The page is held in whole points, 595 by
        // 841, hence 209.9 and 296.69 where the paper has 210 and 297.
        d.select(IDC_WM_PAGE_SIZE, kA4Portrait);
        CHECK(mark.Unit == LengthUnit::Millimetre);
        CHECK(d.text(IDC_WM_PAGE_SIZE) == sizeText(209.9, 296.69));
        CHECK(d.text(IDC_WM_HEIGHT) == formatLocaleDouble(25.4, 1));
        CHECK(d.text(IDC_WM_HEIGHT_UNIT) == "MM");

        d.type(IDC_WM_HEIGHT, formatLocaleDouble(50.8, 1));
        d.type(IDC_WM_MARGIN, " 10.5 ");
        for (const char* ignored : {"-1", "1e10", "", "-", ".", "7e", "x"}) {
            d.paste(IDC_WM_HEIGHT, ignored);
            d.paste(IDC_WM_MARGIN, ignored);
        }
        // The last usable entries stand: 50.8 mm are 144 points, and 10.5 mm are 29.76, cut to 29.
        CHECK(mark.CharHeight == 144);
        CHECK(mark.Margin == 29);

        d.type(IDC_WM_PAGE_SIZE, sizeText(254, 127));
        // The focus leaves the field before the typed page size is checked; 254 by 127 mm are 720
        // by 360 points.
        d.focus(IDC_WM_TEXT);
        CHECK(mark.PageWidth == 720);
        CHECK(mark.PageHeight == 360);
    });
}

TEST_CASE_FIXTURE(Editor, "only accepting the editor complains of a length that is no number") {
    const int result = run({.Name = "A", .Text = "A"}, [&](Dialog& d) {
        d.paste(IDC_WM_MARGIN, "");
        // While the margin is empty the other controls must go on working without a message. Only
        // Ok complains, and it puts the focus on the field at fault.
        d.click(IDC_WM_FILL);
        d.click(IDC_WM_SAME_SCALE);
        CHECK_FALSE((mark.Fill || mark.SameScale));
        d.click(IDC_WM_OK, messageBox("Enter a number."));
        CHECK(d.hasFocus(IDC_WM_MARGIN));
        d.type(IDC_WM_MARGIN, ".25");
        d.press(VK_RETURN);
    });
    CHECK(result == IDOK);
    CHECK(mark.Margin == 18);
}

TEST_CASE_FIXTURE(Editor, "the name is the first 17 bytes of the text, and cuts no double-byte character") {
    const int result = run({}, [](Dialog& d) {
        d.type(IDC_WM_TEXT, "seventeen bytes !");
        CHECK(d.text(IDC_WM_NAME) == "seventeen bytes !");
        // The character D6 40 begins at byte 17. Where the two bytes belong together the name
        // keeps both and has 18 bytes before the dots; elsewhere it is cut after the first.
        d.paste(IDC_WM_TEXT, "sixteen bytes : \xD6\x40 and more");
        CHECK(d.text(IDC_WM_NAME) ==
              (isDoubleByteRun() ? "sixteen bytes : \xD6\x40..." : "sixteen bytes : \xD6..."));
        // Ten characters of two bytes each, whose trail bytes could all be lead bytes.
        const CString wide =
            "\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0";
        d.paste(IDC_WM_TEXT, wide);
        // Byte 17 is the first half of the ninth character, so a double-byte run keeps 18 bytes.
        CHECK(d.text(IDC_WM_NAME) == wide.Left(isDoubleByteRun() ? 18 : 17) + "...");
        d.paste(IDC_WM_TEXT, "seventeen bytes !!");
        d.click(IDC_WM_OK);
    });
    CHECK(result == IDOK);
    // The text is 18 bytes long, one too many, so the name is cut and gets dots, while the outline
    // uses the whole text.
    CHECK(mark.Name == "seventeen bytes !...");
    CHECK(mark.outlineText() == "seventeen bytes !!");
}

TEST_CASE_FIXTURE(Editor, "Ok refuses an empty name; Enter does not, and takes what was being typed") {
    const int result = run({}, [](Dialog& d) {
        d.click(IDC_WM_OK, messageBox("Watermark's name can not be empty!"));
        d.click(IDC_WM_SAME_SCALE);
        d.type(IDC_WM_ANGLE, "-30");
        // Enter comes while the angle is still being typed, so the dialog must take the value
        // before it closes. The name is still empty and is accepted.
        d.press(VK_RETURN);
    });
    CHECK(result == IDOK);
    CHECK(settingsOf(mark) == WaterMarkSettings{.Angle = -30, .SameScale = false});
}

TEST_CASE_FIXTURE(Editor, "the menu appends macros, and Check shows them expanded") {
    look({.Text = "Of "}, [&](Dialog& d) {
        d.click(IDC_WM_INSERT, [](Dialog& menu) {
            REQUIRE(menu.menuItems().size() == 7);
            CHECK(menu.menuItems()[0] == "Time: ~hour : mintute~");
            menu.chooseMenuItem(32870);
        });
        CHECK(d.text(IDC_WM_TEXT) == "Of ~layout~");
        CHECK(d.text(IDC_WM_NAME) == "Of ~layout~");
        d.click(IDC_WM_CHECK, [&](Dialog& box) {
            CHECK(box.title() == "Preview");
            // The editor must be disabled while the box is open, or its text could change behind
            // the preview.
            CHECK_FALSE(d.isEnabled(0));
            messageBox("Of [layout]")(box);
        });
    });
}

TEST_CASE_FIXTURE(Editor, "the text takes no more than a stored watermark may hold, macros included") {
    const std::string blanks(kMaxWaterMarkText - 1, ' ');
    look({}, [&](Dialog& d) {
        // The blanks stop one short of the limit, so of "ABC" only the A fits.
        d.paste(IDC_WM_TEXT, (blanks + "ABC").c_str());
        CHECK(mark.Text.GetLength() == kMaxWaterMarkText);
        CHECK(mark.Text.EndsWith('A'));
        // This leaves room for 5 characters. The macro "~layout~" needs 8, so it is left out whole
        // instead of being cut.
        d.paste(IDC_WM_TEXT, blanks.substr(4).c_str());
        d.click(IDC_WM_INSERT, [](Dialog& menu) { menu.chooseMenuItem(32870); });
        CHECK(mark.Text.GetLength() == kMaxWaterMarkText - 5);
        CHECK(d.text(IDC_WM_TEXT).GetLength() == kMaxWaterMarkText - 5);
    });
}

TEST_CASE_FIXTURE(Editor, "the editor's preview follows the position, angle, fill, font and colour") {
    look({.Text = "WIDE TEXT", .Color = colors::kRed}, [&](Dialog& d) {
        const CRect page = previewBounds(d, colors::kWhite);
        const CRect centred = previewBounds(d, colors::kRed);
        CHECK(page.Width() / double(page.Height()) == doctest::Approx(17.0 / 11).epsilon(0.02));
        CHECK(std::abs(centred.CenterPoint().x - page.CenterPoint().x) <= 2);
        // The expected sizes are shares of the page as shown: a height of 72 out of 792 here, and
        // below a margin of 36 out of 1224 plus one unit. Two pixels are allowed for rounding.
        CHECK(std::abs(centred.Height() - page.Height() * 72 / 792) <= 2);

        d.select(IDC_WM_POSITION, static_cast<int>(WaterMarkPosition::RightTop));
        const CRect corner = previewBounds(d, colors::kRed);
        const double margin = page.Width() * 36.0 / 1224 + 1;
        CHECK(std::abs(page.right - corner.right - margin) <= 2);
        CHECK(std::abs(corner.top - page.top - margin) <= 2);

        const int filled = PixelCanvas(d.item(IDC_WM_PREVIEW)).count(colors::kRed);
        d.click(IDC_WM_FILL);
        CHECK(PixelCanvas(d.item(IDC_WM_PREVIEW)).count(colors::kRed) < filled);

        d.select(IDC_WM_ANGLE, 2);
        CHECK(mark.Angle == 90);
        // The drawn block keeps its height when it is turned, so the length of the text now has to
        // fit into what was the height of the letters, and its width becomes smaller still.
        CHECK(previewBounds(d, colors::kRed).Width() < corner.Height());

        d.select(IDC_WM_FONT, 0);
        CHECK(mark.Font == listTrueTypeFaces().front());

        d.click(IDC_WM_COLOR, [](Dialog& picker) {
            // The custom part of the picker has to be opened before the blue field can be used.
            // Red stays at 255, so adding 255 of blue gives magenta.
            picker.click(COLOR_MIX);
            picker.type(COLOR_BLUE, "255");
            picker.click(IDOK);
        });
        CHECK(d.pixel(IDC_WM_COLOR, {5, 5}) == colors::kMagenta);
        CHECK(previewBounds(d, colors::kMagenta).Height() > 0);
    });
}

TEST_CASE_FIXTURE(Editor, "a page without area, or too thin to see, leaves the editor's preview grey") {
    // Unit 7 is not a known one and is shown as Inch, and a page width of 0 gives no white page.
    look({.Text = "A", .Unit = LengthUnit{7}, .PageWidth = 0}, [&](Dialog& d) {
        CHECK(d.text(IDC_WM_UNIT) == "Inch");
        CHECK(previewBounds(d, colors::kWhite).Width() == 0);
        // Fitted to the preview's height, a page of 4 by 30000 is less than a pixel wide.
        for (const auto& [size, shows] : {std::pair{"4 x 3", true}, std::pair{"4 x 30000", false}}) {
            d.type(IDC_WM_PAGE_SIZE, size);
            d.focus(IDC_WM_TEXT);
            CHECK((previewBounds(d, colors::kWhite).Width() > 0) == shows);
        }
    });
}
