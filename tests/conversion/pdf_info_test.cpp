/*
 * Tests PDF settings as a plain object, through the registry and in the dialog. Most cases start
 * from sample() and compare through describe(), which puts the whole object into one string, so a
 * setter or loader that touches the wrong field shows up too. The registry cases share one key and
 * expect it to hold nothing from an earlier case. The dialog cases run a script against the open
 * window and then look at the settings it was given.
 */
#include "conversion/pdf_info.h"
#include "support/dialog_driver.h"
#include "support/pixel_canvas.h"
#include "support/screen_scale.h"
#include "support/test.h"
#include "util/whole_file.h"

#include <fx/registry.h>

namespace {

// The settings append their own key name to this prefix, so it has to end in a backslash: this
// plus "pdf_info" gives kKey.
constexpr char kPrefix[] = "Software\\Host\\";
constexpr char kKey[] = "Software\\Host\\pdf_info";
// The last three boxes say the opposite of the settings: a tick in kNoCopy means that
// getAllowCopy() is false.
constexpr int kEncrypt = 1080, kPassword = 1034, kNoCopy = 1036, kNoPrint = 1087, kNoEdit = 1088;

// Seven texts, each followed by a bar, then a word for each flag that is on. Empty settings
// therefore give exactly seven bars.
CString describe(const TqUI::IPdfInfo& info) {
    return CString::Format("%s|%s|%s|%s|%s|%s|%s|%s%s%s%s", info.getTitle(), info.getAuthor(),
                           info.getSubject(), info.getKeywords(), info.getProducer(), info.getPassword(),
                           info.getSpareText(), info.getEncrypt() ? " encrypt" : "",
                           info.getAllowCopy() ? " copy" : "", info.getAllowPrint() ? " print" : "",
                           info.getAllowEdit() ? " edit" : "");
}

// Copying and editing keep their default of not allowed, so both states of a permission occur in
// the sample.
CPdfInfo sample() {
    CPdfInfo info;
    info.setTitle("title");
    info.setAuthor("author");
    info.setSubject("subject");
    info.setKeywords("keywords");
    info.setProducer("producer");
    info.setPassword("Secret42");
    info.setSpareText("spare");
    info.setEncrypt(true);
    info.setAllowPrint(true);
    return info;
}

} // namespace

TEST_CASE("PDF settings have security when encryption has something to protect") {
    CPdfInfo info;
    CHECK(describe(info) == "|||||||");
    CHECK(!info.hasSecurity());
    info.setEncrypt(true);
    const auto setters = {&CPdfInfo::setAllowCopy, &CPdfInfo::setAllowPrint, &CPdfInfo::setAllowEdit};
    // Each round refuses one permission and allows the other two, which shows that a single
    // refusal is enough.
    for (const auto refused : setters) {
        for (const auto setter : setters)
            (info.*setter)(setter != refused);
        CHECK(info.hasSecurity());
    }
    // The last round left only editing refused, so allowing it leaves nothing to protect, although
    // encryption is still on.
    info.setAllowEdit(true);
    CHECK(!info.hasSecurity());
    info.setPassword("a");
    CHECK(info.hasSecurity());
    // Null clears the password just as an empty text would.
    info.setPassword(nullptr);
    CHECK(!info.hasSecurity());
}

TEST_CASE("PDF settings come back from the registry, where the password is not readable") {
    CPdfInfo saved = sample(), loaded;
    // Nothing has been saved yet, and a missing key makes loading fail.
    CHECK(!loaded.loadFromRegistry(kPrefix));
    REQUIRE(saved.saveToRegistry(kPrefix));
    REQUIRE(loaded.loadFromRegistry(kPrefix));
    // The producer and the spare text are not stored, so they stay empty in an object that started
    // empty.
    CHECK(describe(loaded) == "title|author|subject|keywords||Secret42|| encrypt print");

    const CRegKey key = CRegKey::open(kKey);
    CHECK(key.readString("Keywords") == "keywords");
    // Stored as refusals: copying is not allowed in the sample and gives 1, printing is allowed
    // and gives 0.
    CHECK(key.readDword("NoCopy") == 1u);
    CHECK(key.readDword("NoPrint") == 0u);
    CHECK(textOf(key.readBinary("Password").value()).find("Secret42") == std::string_view::npos);

    const CString longTitle = std::string(5000, 't');
    saved.setTitle(longTitle);
    // The next load goes into an object that still holds Secret42, so a stored empty password must
    // replace the old one, unlike a missing value.
    saved.setPassword("");
    REQUIRE(saved.saveToRegistry(kPrefix));
    REQUIRE(loaded.loadFromRegistry(kPrefix));
    CHECK(describe(loaded) == longTitle + "|author|subject|keywords|||| encrypt print");

    CHECK(!saved.saveToRegistry(nullptr));
    // A registry key name may have at most 255 characters, so a name of 300 cannot be created.
    CHECK(!saved.saveToRegistry(CString(std::string(300, 'k')) + '\\'));
}

TEST_CASE("loading PDF settings takes a plain password, and leaves what is missing or damaged") {
    const CRegKey key = CRegKey::create(kKey);
    key.writeBinary("Password", bytesOf("damaged"));
    // A number where a text belongs. The title is then left alone, as is the password with its
    // damaged bytes, and loading still succeeds because the key exists.
    key.writeDword("Title", 1);
    CPdfInfo info = sample();
    REQUIRE(info.loadFromRegistry(kPrefix));
    CHECK(describe(info) == describe(sample()));

    // Replaces the binary value of the same name; a password stored as text is taken as it stands.
    key.writeString("Password", "Plain");
    // Only editing changes, to allowed. NoCopy and NoPrint are missing, so those permissions keep
    // their values.
    key.writeDword("NoEdit", 0);
    REQUIRE(info.loadFromRegistry(kPrefix));
    CHECK(describe(info) == "title|author|subject|keywords|producer|Plain|spare| encrypt print edit");
}

TEST_CASE("the PDF dialog changes the settings on OK only, and only with a password of letters and digits") {
    CPdfInfo info = sample();
    const auto show = [&] { return showPdfInfoDlg(&info); };
    CHECK(!showPdfInfoDlg(nullptr));

    CHECK(!runDialog(show, [](Dialog& d) {
        CHECK(SendMessageA(d.item(kPassword), EM_GETPASSWORDCHAR, 0, 0) != 0);
        // The byte E9 is an accented letter in the Western code page, but only the plain letters A
        // to Z count. It is typed first because switching encryption off disables the field.
        d.type(kPassword, "caf\xE9");
        d.check(kEncrypt, false);
        for (const int id : {kPassword, kNoCopy, kNoPrint, kNoEdit, 1093, 1096, 1097, 1098})
            CHECK(!d.isEnabled(id));
        // The password is checked even with encryption off, and the dialog stays open after the
        // message, so Cancel can follow.
        d.click(IDOK, messageBox("Incorrect password!"));
        d.click(IDCANCEL);
    }));
    CHECK(describe(info) == describe(sample()));

    CHECK(runDialog(show, [](Dialog& d) {
        for (const int picture : {1096, 1097, 1098})
            CHECK(SendMessageA(d.item(picture), STM_GETIMAGE, IMAGE_BITMAP, 0) != 0);
        d.type(1019, "other");
        // The box starts ticked and kNoPrint starts clear, so one click on each swaps the two
        // permissions.
        d.click(kNoCopy);
        d.click(kNoPrint);
        d.type(kPassword, "two words");
        d.click(IDOK, messageBox("Incorrect password!"));
        d.type("09azAZ"); // Goes into the password, and replaces all of it.
        d.click(IDOK);
    }));
    CHECK(describe(info) == "title|other|subject|keywords|producer|09azAZ|spare| encrypt copy");
}

TEST_CASE("the PDF permission pictures grow with the DPI and stand level with their check boxes") {
    CPdfInfo info = sample();
    runDialog([&] { return showPdfInfoDlg(&info); },
              [](Dialog& d) {
                  const DpiScale scale = screenScale();
                  const auto windowRect = [&](int id) {
                      CRect rect;
                      GetWindowRect(d.item(id), &rect);
                      return rect;
                  };
                  // The first pair is spelled out because the braced ones after it take their type
                  // from it.
                  for (const auto& [picture, checkBox] :
                       {std::pair{1096, kNoCopy}, {1097, kNoPrint}, {1098, kNoEdit}}) {
                      CAPTURE(picture);
                      const PixelCanvas shown(d.item(picture));
                      CHECK(shown.size() == scale(CSize(20, 20)));
                      // If every pixel had the colour of the corner, the picture would be blank.
                      CHECK(shown.count(shown.at(0, 0)) < shown.size().cx * shown.size().cy);
                      // One pixel of difference is allowed, since the centre of an odd height is
                      // rounded.
                      CHECK(std::abs(windowRect(picture).CenterPoint().y -
                                     windowRect(checkBox).CenterPoint().y) <= 1);
                      CHECK(windowRect(picture).right < windowRect(checkBox).left);
                  }
                  d.click(IDCANCEL);
              });
}
