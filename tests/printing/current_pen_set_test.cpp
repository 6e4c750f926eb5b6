// The pen table holds one stored set or none, and is saved only as the set that it holds.
#include "printing/test_pens.h"
#include "support/fake_tqio.h"
#include "support/registry_snapshot.h"
#include "support/temp_folder.h"
#include "support/test.h"
#include "util/number_text.h"

#include <tqui/library.h>

using TqUI::g_printPenSet;

namespace {

constexpr const char* kRoot = "Software\\Host\\";

/// "Fine" is current, and told from "Bold" by its pen 1.
const RegistrySnapshot kFineAndBold{
    {kPenKey, {{"CurPenWidthColorSets", textValue("Fine")}, {"MinWidth", numberValue(0.5)}}},
    {kPenKey + "\\Fine", {{"W1", numberValue(0.25)}, {"C1", numberValue(DWORD{5})}}},
    {kPenKey + "\\Bold", {{"W1", numberValue(2.0)}}},
};

/// No set is current, and "Default" is stored.
const RegistrySnapshot kDefaultOnly{
    {kPenKey, {{"MinWidth", numberValue(0.5)}}},
    {kPenKey + "\\Default", {{"W1", numberValue(0.25)}, {"C1", numberValue(DWORD{5})}}},
};

RegistrySnapshot storedPens() {
    return snapshotOf(kPenKey);
}

RegistrySnapshot withValue(RegistrySnapshot snapshot, const CString& key, const CString& name,
                           const RegistryValue& value) {
    snapshot[key][name] = value;
    return snapshot;
}

CString number(double value) {
    return formatLocaleDouble(value, 4);
}

/// Runs the pen editor, expecting it to show the set with the width of pen 1 that both fixtures store.
void editStoredSet(const char* name, int button, const Script& script = nullptr) {
    CHECK(runDialog(showSetPenDialog, [&](Dialog& d) {
              CHECK(d.text(IDC_PEN_SETS) == name);
              CHECK(d.row(IDC_PEN_LIST, 1) == CStringArray{"1", number(0.25), "5"});
              CHECK(d.text(IDC_PEN_MIN_WIDTH) == number(0.5));
              if (script)
                  script(d);
              d.click(button);
          }) == button);
}

} // namespace

TEST_CASE("a set loaded by its name is the one saved, and a load that fails changes nothing") {
    const TempFolder folder;
    restore(kFineAndBold);
    initTqUI(kRoot, "", TqUI::kPenSetSettings);
    const struct {
        CString parameter;
        const char* message;
    } failures[] = {
        {"Fien%s", "Loaded pen-set 'Fien%s' failed!"},
        {folder.write("pens.txt", "PenSetName=x\nMinWidth=1\nPen_1=300, 1"), "Pen sets file format error!"},
    };
    for (const auto& [parameter, message] : failures) {
        CHECK_FALSE(runDialog([&] { return g_printPenSet.loadByParam(parameter); }, messageBox(message)));
        CHECK(g_currentPenSetName == "Fine");
        CHECK(g_penWidths[1].width == 0.25);
        CHECK(g_minPenWidth == 0.5);
    }
    releaseTqUI();
    CHECK((storedPens() == kFineAndBold));

    CHECK(g_printPenSet.loadByParam("Bold"));
    CHECK(g_currentPenSetName == "Bold");
    CHECK(g_penWidths[1].width == 2);
    releaseTqUI();
    const RegistrySnapshot boldCurrent =
        withValue(kFineAndBold, kPenKey, "CurPenWidthColorSets", textValue("Bold"));
    CHECK((storedPens() == boldCurrent));

    CHECK(runDialog(showSetPenDialog, [](Dialog& d) {
              CHECK(d.text(IDC_PEN_SETS) == "Bold");
              CHECK(shownWidth(d, 1) == number(2));
              typeWidth(d, 1, "3");
              d.click(IDOK);
          }) == TqUI::kOk);
    CHECK((storedPens() == withValue(boldCurrent, kPenKey + "\\Bold", "W1", numberValue(3.0))));
}

TEST_CASE("pens loaded from a file are saved over no stored set") {
    const TempFolder folder;
    fakeTqIO().prototype.plotStyles = {{1, {3, 0, 25.4}}};
    const CString files[] = {folder.write("pens.txt", "PenSetName=x\nMinWidth=0.125\nPen_1=3, 1"),
                             folder.write("pens.ctb", "")};
    restore(kFineAndBold);
    initTqUI(kRoot, "", TqUI::kPenSetSettings);
    for (const CString& path : files) {
        CAPTURE(path);
        CHECK(g_printPenSet.loadByParam(path));
        CHECK(g_penWidths[1].width == 1);
        CHECK(g_penWidths[1].colorIndex == 3);
        CHECK(g_currentPenSetName == "");
        releaseTqUI();
        CHECK((storedPens() == kFineAndBold));

        // The editor shows the set stored as current; OK makes the table that set again.
        editStoredSet("Fine", IDOK);
        CHECK(g_currentPenSetName == "Fine");
        CHECK(g_penWidths[1].width == 0.25);
        releaseTqUI();
        CHECK((storedPens() == kFineAndBold));
    }
}

TEST_CASE("the pen editor of a host that loaded no pens shows and saves the stored set") {
    const struct {
        const char* what;
        RegistrySnapshot stored;
        const char* shown;
    } cases[] = {{"no set current", kDefaultOnly, "Default"}, {"a set current", kFineAndBold, "Fine"}};
    for (const auto& [what, stored, shown] : cases) {
        SUBCASE(what) {
            restore(stored);
            editStoredSet(shown, IDCANCEL, [](Dialog& d) { typeWidth(d, 2, "0.125"); });
            CHECK(g_penWidths[1].width == 0);
            CHECK(g_currentPenSetName == "");
            editStoredSet(shown, IDOK);
            CHECK((storedPens() == stored));

            editStoredSet(shown, IDOK, [](Dialog& d) { typeWidth(d, 2, "0.125"); });
            const RegistrySnapshot changed =
                withValue(stored, kPenKey + "\\" + shown, "W2", numberValue(0.125));
            CHECK((storedPens() == withValue(changed, kPenKey, "CurPenWidthColorSets", textValue(shown))));
        }
    }
}

TEST_CASE("a release of pens that were never loaded keeps the stored ones") {
    restore(kDefaultOnly);
    SUBCASE("plain pens, through releaseTqUI") {
        initTqUI(kRoot, "", TqUI::kSearchPathSettings | TqUI::kReplaceFontSettings);
        initTqUI(nullptr, "", TqUI::kPenSetSettings);
        releaseTqUI();
    }
    SUBCASE("pens that the host changed") {
        g_printPenSet.getPenWidths()[1].width = 9;
        g_printPenSet.release();
    }
    CHECK((storedPens() == kDefaultOnly));
}

TEST_CASE("a set imported in the pen editor and chosen there becomes current") {
    const TempFolder folder;
    const Script import = transferAll(folder.write("pens.qps", kQpsHeader + qpsSet("New", 3)));
    restore(kFineAndBold);
    initTqUI(kRoot, "", TqUI::kPenSetSettings);
    int button = IDOK;
    SUBCASE("closed with OK") {}
    SUBCASE("cancelled") {
        button = IDCANCEL;
    }
    CHECK(runDialog(showSetPenDialog, [&](Dialog& d) {
              d.click(IDC_PEN_IMPORT, import);
              CHECK(d.items(IDC_PEN_SETS) == CStringArray{"Bold", "Fine", "New"});
              CHECK(d.text(IDC_PEN_SETS) == "Fine");
              d.select(IDC_PEN_SETS, 2);
              d.click(button);
          }) == button);
    releaseTqUI();
    CHECK(storedCurrentSet() == "New");
    CHECK(storedWidth("Fine") == 0.25);
    CHECK(storedWidth("New") == 3);

    g_printPenSet.ResetPenWidthToZero();
    initTqUI(kRoot, "", TqUI::kPenSetSettings);
    CHECK(g_currentPenSetName == "New");
    CHECK(g_penWidths[1].width == 3);
}

TEST_CASE(
    "an import in the pen editor of a host that loaded no pens keeps the minimum width and current set") {
    const TempFolder folder;
    const Script import = transferAll(folder.write("pens.qps", kQpsHeader + qpsSet("New", 3)));
    restore(kFineAndBold);
    editStoredSet("Fine", IDCANCEL, [&](Dialog& d) { d.click(IDC_PEN_IMPORT, import); });
    CHECK(storedWidth("New") == 3);
    CHECK(storedPens()[kPenKey] == kFineAndBold.at(kPenKey));
}
