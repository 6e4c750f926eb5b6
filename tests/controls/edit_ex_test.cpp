#include "controls/control_panel.h"
#include "controls/edit_ex.h"
#include "support/test.h"

#include <tqui/system_info.h>

using namespace colors;

namespace {

struct EditFixture {
    EditFixture() { panel.add(edit, "Edit", ES_MULTILINE | ES_AUTOVSCROLL, {200, 60}); }

    CString afterTyping(const CString& keys) {
        panel.driver().type(1, keys);
        return edit.GetWindowText();
    }

    ControlPanel panel;
    CEditEx edit;
};

} // namespace

TEST_CASE_FIXTURE(EditFixture,
                  "the number filters take digits, one decimal separator and at most one minus") {
    // In the cases, '.' is the user's separator and ';' the other one.
    const bool comma = TqUI::g_systemInfo.getDecimalSep() == ',';
    const auto local = [&](CString text) {
        return text.Replace(".", comma ? "," : ".").Replace(";", comma ? "." : ",");
    };
    const struct {
        EditCharFilter filter;
        const char* keys;
        const char* text;
    } cases[] = {
        {FilterSignedDecimalChar, "-1.5-.7", "-1.57"},
        {FilterSignedDecimalChar, "1e+ ;\xB2/:2-", "12-"},
        {FilterSignedDecimalChar, "1.\b9.0", "19.0"},
        {FilterUnsignedDecimalChar, "-1;2.3.4", "12.34"},
        {nullptr, "-a-", "-a-"},
    };
    for (const auto& c : cases) {
        edit.SetCharFilter(0, c.filter);
        CHECK(afterTyping(local(c.keys)) == local(c.text));
    }
}

TEST_CASE_FIXTURE(EditFixture, "a filter gets its user value and can replace a character") {
    edit.SetCharFilter('b', [](INT_PTR replacement, CEditEx&, UINT* character, UINT* repeatCount, UINT*) {
        CHECK(*repeatCount == 1);
        if (*character == 'a')
            *character = static_cast<UINT>(replacement);
    });
    CHECK(afterTyping("cat") == "cbt");
}

TEST_CASE_FIXTURE(EditFixture, "an edit shows its own colours, also when it is read-only") {
    edit.SetWindowText("HHH");
    edit.SendMessage(EM_SETREADONLY, TRUE);
    CHECK(edit.SetBkColor(kYellow) == GetSysColor(COLOR_WINDOW));
    edit.SetTextColor(kBlue);
    CHECK(panel.shown(edit).at(150, 50) == kYellow);
    CHECK(panel.shown(edit).count(kBlue) > 0);
    CHECK(panel.shown(edit).count(kWhite) == 0);

    CHECK(edit.SetTextBkColor(kGreen) == CLR_INVALID);
    CHECK(panel.shown(edit).count(kGreen) > 0);
    CHECK(panel.shown(edit).at(150, 50) == kYellow);
}

TEST_CASE_FIXTURE(EditFixture, "AppendLine adds at the end, wherever the selection is") {
    edit.AppendLine("one");
    edit.SelectAll();
    edit.AppendLine("two");
    CHECK(edit.GetWindowText() == "one\r\ntwo");
}
