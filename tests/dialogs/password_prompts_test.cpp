#include "dialogs/password_prompts.h"

#include "support/dialog_driver.h"
#include "support/test.h"

namespace {

constexpr int kPassword = 1332;
constexpr int kHeading = 1333;
constexpr int kMessage = 1334;
constexpr int kAgain = 1335;
constexpr int kAgainLabel = 1406;
constexpr int kShow = 1407;

Script enter(CString password, int button = IDOK) {
    return [=](Dialog& d) {
        d.paste(kPassword, password);
        d.click(button);
    };
}

bool isMasked(const Dialog& d, int id) {
    return SendMessageA(d.item(id), EM_GETPASSWORDCHAR, 0, 0) != 0;
}

} // namespace

TEST_CASE("runPasswordDialog fills its buffer with the whole password in upper case, or with nothing") {
    const std::string longest(kPasswordBufferSize - 1, 'X');
    const std::tuple<CString, int, CString> cases[] = {
        {"se5ame", IDOK, "SE5AME"}, {"sesame", IDCANCEL, ""},  {"", IDOK, ""},
        {longest, IDOK, longest},   {longest + "X", IDOK, ""},
    };
    for (const auto& [typed, button, expected] : cases) {
        std::string buffer(kPasswordBufferSize + 1, '?');
        const auto ask = [&] { return runPasswordDialog("C:\\R&D\\plan.dwg", 0, buffer.data()); };
        CHECK(runDialog(ask, enter(typed, button)) == !expected.IsEmpty());
        CHECK(CString(buffer.c_str()) == expected);
        CHECK(buffer.back() == '?');
    }
}

TEST_CASE("runPasswordDialogEx writes its result on OK only") {
    CString password = "untouched";
    const auto ask = [&] { return runPasswordDialogEx("Heading", "Message", &password); };
    CHECK_FALSE(runDialog(ask, [](Dialog& d) {
        CHECK(d.text(kHeading) == "Heading");
        CHECK(d.text(kMessage) == "Message");
        CHECK(isMasked(d, kPassword));
        enter("abc", IDCANCEL)(d);
    }));
    CHECK(password == "untouched");
    CHECK(runDialog(ask, enter("abc")));
    CHECK(password == "ABC");
    CHECK_FALSE(runDialog(ask, enter("")));
    CHECK(password == "");
}

TEST_CASE("a new password is typed twice alike, or once in clear") {
    CString password;
    const auto ask = [&] { return runNewPasswordDialog("Heading", "Message", &password); };
    CHECK(runDialog(ask, [](Dialog& d) {
        d.type(kPassword, "Secret");
        d.type(kAgain, "secret");
        d.check(kShow);
        d.check(kShow, false);
        CHECK((isMasked(d, kPassword) && isMasked(d, kAgain)));
        d.click(IDOK, messageBox("The two password inputed are not same, please reinput!"));
        d.type(kAgain, "Secret");
        d.click(IDOK);
    }));
    CHECK(password == "Secret");

    CHECK(runDialog(ask, [](Dialog& d) {
        d.type(kAgain, "other");
        d.check(kShow);
        CHECK_FALSE((isMasked(d, kPassword) || d.isVisible(kAgain) || d.isVisible(kAgainLabel)));
        enter("Shown")(d);
    }));
    CHECK(password == "Shown");
}
