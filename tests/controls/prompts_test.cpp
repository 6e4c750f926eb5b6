#include "controls/input_str_dlg.h"
#include "controls/inquire_dlg.h"
#include "support/dialog_driver.h"
#include "support/test.h"

#include <tqui/language.h>

TEST_CASE("the text prompt hands its text back on OK only") {
    CString text = "Default";
    const auto ask = [&] { return showInputStringDialog("Caption", "Label", text); };

    CHECK(runDialog(ask, [](Dialog& d) {
              CHECK(d.title() == "Caption");
              CHECK(d.text(1350) == "Label");
              CHECK(d.text(1349) == "Default");
              d.type(1349, "Other");
              d.click(IDCANCEL);
          }) == 2);
    CHECK(text == "Default");
    CHECK(runDialog(ask, [](Dialog& d) {
              d.type(1349, "Other");
              d.closeBox();
          }) == 2);
    CHECK(text == "Default");

    CHECK(runDialog(ask, [](Dialog& d) {
              d.type(1349, "");
              d.press(VK_RETURN);
          }) == 1);
    CHECK(text == "");
}

TEST_CASE("the question answers with its button, and Enter means No") {
    const std::string_view language = "ReloadLtypeYestoAll=Alle";
    InitLanguageBufferDLL(language.data(), language.size());
    CInquireDlg dialog;
    dialog.m_question = "Overwrite?";
    const auto ask = [&] { return dialog.DoModal(); };

    CHECK(runDialog(ask, [](Dialog& d) { d.press(VK_RETURN); }) == 1084);
    CHECK(runDialog(ask, [](Dialog& d) { d.press(VK_ESCAPE); }) == 2);
    CHECK(runDialog(ask, [](Dialog& d) { d.closeBox(); }) == 2);
    CHECK(runDialog(ask, [](Dialog& d) {
              CHECK(d.text(1081) == "Overwrite?");
              CHECK(d.text(1083) == "Alle");
              d.click(1083);
          }) == 1083);
}
