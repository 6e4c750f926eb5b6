/*
 * Checks the rules that switch layers on or off by name pattern: how patterns match, how the rules
 * are stored in the registry, applied to a drawing and edited in their dialog. The registry key is
 * what the parts share: each rule is a pair of values, layer_N and status_N, and the numbering
 * decides both which rules are read and which one wins. Tests put values there, run the code, and
 * compare either the rules as "+pattern" and "-pattern" or a snapshot of the whole key. Rule lists
 * returned by a read or by the dialog have to be released, which take() does while describing
 * them.
 */
#include "conversion/layer_options.h"
#include "conversion/layer_pattern.h"
#include "support/dialog_driver.h"
#include "support/fake_tqio.h"
#include "support/locales.h"
#include "support/registry_snapshot.h"
#include "support/test.h"

#include <fx/common_controls.h>
#include <fx/registry.h>

namespace {

const CString kKey = "Software\\Korvane\\Common\\LayerOptions";
constexpr int kAdd = 1112, kRemove = 1113, kList = 1116, kClear = 1118;

// Writes one rule straight to the key, without the code that normally stores the rules. Any number
// is accepted, so a test can leave gaps that a regular save would not.
void storeRule(int index, const CString& pattern, bool on) {
    const CRegKey key = CRegKey::create(kKey);
    key.writeString(CString::Format("layer_%d", index), pattern);
    key.writeDword(CString::Format("status_%d", index), on);
}

/// Releases the rules, and describes each as "+pattern" or "-pattern".
CStringArray take(LayerOptions* options) {
    CStringArray rules;
    CString pattern;
    bool on = false;
    // The first index without a rule ends the loop. The list is released right after it, so
    // anything else a test wants to ask of it, such as useLayerOptions(), has to come before
    // take().
    for (unsigned index = 0; getLayerOptions(options, index, &pattern, &on); ++index)
        rules.push_back((on ? "+" : "-") + pattern);
    deleteLayerOptions(options);
    return rules;
}

RegistryValue flag(DWORD value) {
    return numberValue(value);
}

CStringArray storedRules() {
    return take(readLayerOptionsFromRegistry());
}

// With detach the confirmed rules are returned and belong to the caller; without it, or after
// Cancel, the result is null. That is why the calls with false can ignore it.
LayerOptions* editRules(bool detach, const Script& script) {
    return runDialog([&] { return showLayerOptionsDlg(detach); }, script);
}

// Without an edit control the list view returns null, and GetFocus() may be null as well. The
// first test keeps those two nulls from counting as an edit.
bool isEditing(const Dialog& d) {
    return GetFocus() && ListView_GetEditControl(d.item(kList)) == GetFocus();
}

} // namespace

// Nothing after an asterisk is compared, but the name needs at least as many characters as the
// whole pattern: "a*zz" has four, so it takes "abcd" and refuses "abc", and "sp*" refuses "sp".
// The lone asterisk is the exception and takes even an empty name.
TEST_CASE("a layer pattern matches the start of a name") {
    // Upper and lower case are equal for the letters A to Z alone. "[" and "{" differ by the same
    // bit as a letter's two cases, as do C4 and E4, and must stay different.
    const struct {
        const char *pattern, *name;
        bool matches;
    } cases[] = {
        {"wall", "WALL", true},   {"wall", "walls", true}, {"wall", "wal", false},  {"wall", "a wall", false},
        {"sp*", "SPX1", true},    {"sp*", "sp", false},    {"sp*", "sp*", true},    {"sp???", "spabcd", true},
        {"sp???", "spab", false}, {"a*zz", "abcd", true},  {"a*zz", "abc", false},  {"?b", "ac", false},
        {"*", "", true},          {"", "any", true},       {"\xC4", "\xE4", false}, {"[", "{", false},
    };
    for (const auto& [pattern, name, matches] : cases)
        CHECK_MESSAGE(matchLayerPattern(pattern, name) == matches, (CString(pattern) + " on " + name));
}

TEST_CASE("a valid layer pattern is a lone asterisk, or has a letter or digit and no asterisk too many") {
    // Holds the letters and digits at the ends of their ranges, while "/:@[`{" below has the
    // characters just outside them. An off-by-one in a range check fails in one of the two lists.
    for (const char* pattern : {"*", "a*", "a*b", "?0", "9", "z", "A", "Z"})
        CHECK_MESSAGE(isValidLayerPattern(pattern), CString(pattern));
    // An asterisk may follow other characters once. In front of something else it is refused, even
    // if a letter comes after it.
    for (const char* pattern : {"*a", "**", "a*b*", "???", "?*", "\xC4.\xE4", "/:@[`{"})
        CHECK_MESSAGE(!isValidLayerPattern(pattern), CString(pattern));
}

TEST_CASE("a layer rule takes a double-byte character whole, in Chinese and in Japanese") {
    // Each pair is one character in code page 936 and in 932 alike: E9 54 and E9 74 are the Chinese
    // characters for gate and for a gate's bar, 83 65 and 83 45 the Japanese "te" and "u". Elsewhere each
    // byte is a character of its own, and the letters among them have a case.
    const struct {
        const char *rule, *layer;
        bool offWithDoubleBytes, offWithSingleBytes;
    } cases[] = {
        {"\xE9\x54*", "\xE9\x74\xB4\xB0", false, true},
        {"\xE9\x54*", "\xE9\x54\xB4\xB0", true, true},
        {"\x83\x65*", "\x83\x45\x83\x43\x83\x93\x83\x68\x83\x45", false, true},
        {"\x83\x65*", "\x83\x65\x83\x58\x83\x67", true, true},
        {"WALL\xE9\x54", "wall\xE9\x54", true, true},
        {"?x", "\xE9\x54x", true, false},
        {"??", "\xE9\x54", false, true},
    };
    // The expected column depends on the code page that the tests run under, so a single run
    // covers one half of the table.
    const bool doubleByte = isDoubleByteRun();
    for (const auto& [rule, layer, offWithDoubleBytes, offWithSingleBytes] : cases) {
        FakeDrawing drawing;
        drawing.layers = {{layer, true}};
        const LayerOptions rules{{{rule, false}}};
        runLayerOptions(&rules, &drawing);
        // The layer starts switched on and the rule switches off, so "off" means that the rule
        // matched. For "?x", the question mark takes both bytes of E9 54 in a double-byte code
        // page and x meets x; elsewhere it takes E9 alone, and x meets 54.
        CHECK_MESSAGE(!drawing.layers[0].on == (doubleByte ? offWithDoubleBytes : offWithSingleBytes),
                      (CString(rule) + " on " + layer));
    }
}

TEST_CASE("reading the layer rules skips incomplete ones") {
    CHECK(readLayerOptionsFromRegistry() == nullptr);
    // The flag alone does not make a rule list, and neither does a pattern without its status: the
    // read still returns null.
    CRegKey::create(kKey).writeDword("UseForEach", 7);
    CRegKey::create(kKey).writeString("layer_1", "no status");
    CHECK(readLayerOptionsFromRegistry() == nullptr);

    storeRule(0, "first", true);
    // Gaps below 200 are stepped over, so 199 is found after 0. From 200 on, the first missing
    // number ends the read: 200 is taken, 201 is missing, and 202 is never reached.
    storeRule(199, "last", false);
    storeRule(200, "follows", true);
    storeRule(202, "after a gap", true);
    LayerOptions* options = readLayerOptionsFromRegistry();
    // The stored flag is 7, so any number but zero means yes. The question has to come before
    // take(), which releases the list.
    CHECK(useLayerOptions(options));
    CHECK(take(options) == CStringArray{"+first", "-last", "+follows"});
    CHECK(!useLayerOptions(nullptr));
}

TEST_CASE("layer rules of any length come back as they were stored") {
    const CString longest = std::string(5000, 'w');
    // 210 rules go past the point where the read starts to stop at gaps, and the longest pattern,
    // at 205, lies beyond it. A fixed buffer or a fixed number of rules would show here.
    std::vector<LayerOptionItem> rules(210, {"a", true});
    rules[3] = {std::string(512, 'x'), false};
    rules[205] = {longest, true};
    rules[209] = {"end", false};
    REQUIRE(saveLayerOptionsToRegistry({rules}));
    const CStringArray stored = storedRules();
    REQUIRE(stored.size() == 210);
    CHECK(stored[3] == "-" + rules[3].pattern);
    CHECK(stored[205] == "+" + longest);
    CHECK(stored[209] == "-end");
}

TEST_CASE("storing the layer rules keeps any number of them and none of the earlier ones") {
    REQUIRE(saveLayerOptionsToRegistry({std::vector<LayerOptionItem>(250, {"a", true})}));
    CHECK(storedRules().size() == 250);
    // Beyond the gap at 250, and so not read, until the rules reach it.
    storeRule(252, "behind a gap", false);
    // Fills the numbers 0 to 251, so the rule left at 252 now follows without a gap. If saving did
    // not delete it, the read would return 253 rules.
    REQUIRE(saveLayerOptionsToRegistry({std::vector<LayerOptionItem>(252, {"a", true})}));
    CHECK(storedRules().size() == 252);
    // The other 251 rules must go as well, or they would be read along with the new one.
    REQUIRE(saveLayerOptionsToRegistry({{{"b", false}}}));
    CHECK(storedRules() == CStringArray{"-b"});
}

TEST_CASE("the first rule that matches a layer switches it") {
    FakeDrawing drawing;
    drawing.layers = {{"SPX1", true}, {"sp", false}, {"other", false}, {"another", true}};
    // SPX1 matches both rules and the first one switches it off. "sp" is too short for "sp*" and
    // is switched on by "s". The other two layers match neither and keep their state.
    const LayerOptions none, rules{{{"sp*", false}, {"s", true}}};

    runLayerOptions(&none, &drawing);
    runLayerOptions(nullptr, &drawing);
    runLayerOptions(&rules, nullptr);
    runLayerOptions(&rules, &drawing);
    // An empty list, a null list and a null drawing made no call, so the record has just the two
    // calls of the last run, in the order in which they are needed.
    CHECK(fakeTqIO().calls == CStringArray{"updateLayers()", "applyChanges()"});
    CString states;
    for (const auto& layer : drawing.layers)
        states += (layer.on ? " +" : " -") + layer.name;
    CHECK(states == " -SPX1 +sp -other +another");
}

TEST_CASE("the layer rules dialog stores its rows whole, the catch-all last") {
    const CString longPattern = std::string(400, 'b');
    // The first match wins, so a catch-all in front would hide the rules after it. The dialog
    // lists the rows as stored, which makes "gone" row 2, and moves the catch-all to the end in
    // what it returns and stores.
    storeRule(0, "*", true);
    storeRule(1, longPattern, false);
    storeRule(2, "gone", true);
    CRegKey::create(kKey).writeDword("UseForEach", 1);

    LayerOptions* edited = editRules(true, [](Dialog& d) {
        // No row is selected yet, so there is nothing to remove.
        CHECK(!d.isEnabled(kRemove));
        d.select(kList, 2);
        d.click(kRemove);
        d.click(kAdd);
        // OK is clicked with this edit still open, and must take the text over first, without its
        // outer spaces. A new rule starts switched on, hence "+a*".
        d.type("  a* ");
        d.click(IDOK);
    });
    const CStringArray expected{"-" + longPattern, "+a*", "+*"};
    CHECK(useLayerOptions(edited));
    CHECK(take(edited) == expected);
    CHECK(storedRules() == expected);

    // The inner lambda copies the button, because it is run after clearAnd() has returned.
    const auto clearAnd = [](int button) {
        return [button](Dialog& d) {
            d.click(kClear);
            CHECK(!d.isEnabled(kClear));
            d.click(button);
        };
    };
    CHECK(editRules(true, clearAnd(IDCANCEL)) == nullptr);
    CHECK(storedRules() == expected);
    CHECK(editRules(false, clearAnd(IDOK)) == nullptr);
    CHECK(storedRules().empty());
}

TEST_CASE("the layer rules dialog takes no empty, invalid or repeated pattern") {
    storeRule(0, "wall", false);
    editRules(false, [](Dialog& d) {
        d.click(kAdd);
        // A new row that is left blank disappears without a message, just as one given up with
        // Escape does.
        d.type(" ");
        d.press(VK_RETURN);
        d.click(kAdd);
        d.press(VK_ESCAPE);
        CHECK(d.items(kList) == CStringArray{"wall"});

        d.click(kAdd);
        // Invalid because the asterisk comes first and is not alone. The "%s" must appear in the
        // message as it was typed; it would not if the pattern were used as a format.
        d.type("*%s");
        d.press(VK_RETURN, messageBox("The layer name ' *%s ' is invaild!"));
        REQUIRE(isEditing(d));
        // Differs from "wall" in case only, so it is a repetition. OK ends the edit first, which
        // is where the refusal comes from; the dialog stays open with the same edit going on.
        d.type("WALL");
        d.click(IDOK, messageBox("The layer name ' WALL ' is used!"));
        REQUIRE(d.isOpen());
        REQUIRE(isEditing(d));
        d.type("door");
        d.press(VK_RETURN);

        // A row may change the case of its own pattern, as it is compared with the other rows
        // only. Blanking an existing row, as done next, keeps its old pattern "door".
        ListView_EditLabel(d.item(kList), 0);
        d.type("Wall");
        d.press(VK_RETURN);
        ListView_EditLabel(d.item(kList), 1);
        d.type(" ");
        d.press(VK_RETURN);
        d.click(IDOK);
    });
    CHECK(storedRules() == CStringArray{"-Wall", "+door"});

    // Closing the dialog in the middle of an edit brings no complaint.
    editRules(false, [](Dialog& d) {
        d.click(kAdd);
        d.type("???");
        PostMessageA(d.handle(), WM_CLOSE, 0, 0);
        d.settle();
    });
}

TEST_CASE("the layer rules dialog takes a pattern of double-byte characters, in Chinese and in Japanese") {
    // One character in code page 936 and in 932, whose trail byte is no letter; elsewhere two that are none.
    const CString pattern = "\x88\xA0*";
    editRules(false, [&](Dialog& d) {
        d.click(kAdd);
        d.type(pattern);
        // In a double-byte code page the two bytes count as a letter and the pattern is accepted.
        // Elsewhere it has neither letter nor digit, so the row is refused and given up, and OK
        // stores nothing.
        if (isDoubleByteRun()) {
            d.press(VK_RETURN);
        } else {
            d.press(VK_RETURN, messageBox("The layer name ' " + pattern + " ' is invaild!"));
            d.press(VK_ESCAPE);
        }
        d.click(IDOK);
    });
    CHECK(storedRules() == (isDoubleByteRun() ? CStringArray{"+" + pattern} : CStringArray{}));
}

TEST_CASE("OK in the layer rules dialog over the rules as they were read leaves the key as it was") {
    // Rule 1 has no status, so the read takes wall and win* only. Writing those two back as 0 and
    // 1 would destroy "door", which is why unchanged rules must not be written at all.
    const RegistrySnapshot incomplete{{kKey,
                                       {{"layer_0", textValue("wall")},
                                        {"status_0", flag(0)},
                                        {"layer_1", textValue("door")},
                                        {"layer_2", textValue("win*")},
                                        {"status_2", flag(1)}}}};
    const Script ok = pressButton(IDOK);
    const struct {
        const char* what;
        RegistrySnapshot stored;
        Script script;
    } cases[] = {
        {"an incomplete rule in the middle", incomplete, ok},
        {"a status of another type in the middle",
         {{kKey,
           {{"layer_0", textValue("wall")},
            {"status_0", flag(0)},
            {"layer_1", textValue("door")},
            {"status_1", textValue("1")},
            {"layer_2", textValue("win*")},
            {"status_2", flag(1)}}}},
         ok},
        {"a catch-all first, flags of other numbers, and values besides the rules",
         {{kKey,
           {{"UseForEach", flag(7)},
            {"layer_0", textValue("*")},
            {"status_0", flag(2)},
            {"layer_1", textValue("wall")},
            {"status_1", flag(0)},
            {"Comment", textValue("kept")}}},
          {kKey + "\\Old", {{"layer_0", textValue("old")}}}},
         ok},
        {"a row added and removed", incomplete,
         [](Dialog& d) {
             d.click(kAdd);
             d.type("tmp");
             d.press(VK_RETURN);
             // The read gave rows 0 and 1, so the added one is row 2. Removing it brings back the
             // rules as read, and that must count as no change.
             d.select(kList, 2);
             d.click(kRemove);
             d.click(IDOK);
         }},
    };
    for (const auto& [what, stored, script] : cases) {
        // Each case is a subcase, and the test starts again from the top for each of them.
        SUBCASE(what) {
            restore(stored);
            const CStringArray read = storedRules();
            LayerOptions* const edited = editRules(true, script);
            // Compares the whole key, including skipped values, subkeys and flags such as 7 or 2,
            // which a rewrite could turn into 1.
            CHECK((snapshotOf(kKey) == stored));
            CHECK(take(edited) == read);
        }
    }
}

TEST_CASE("OK in the layer rules dialog over changed rules keeps what the read did not take") {
    // The read takes wall, win* and the catch-all; it skips door and old, which have no status.
    restore({{kKey,
              {{"layer_0", textValue("wall")},
               {"status_0", flag(0)},
               {"layer_1", textValue("door")},
               {"layer_2", textValue("win*")},
               {"status_2", flag(0)},
               {"layer_3", textValue("*")},
               {"status_3", flag(1)},
               {"layer_7", textValue("old")},
               {"Comment", textValue("kept")}}}});
    editRules(false, [](Dialog& d) {
        // Row 1 is win*, because door was skipped and takes no row.
        d.select(kList, 1);
        d.click(kRemove);
        d.click(IDOK);
    });
    // The two rules left are numbered afresh as 0 and 1, so the catch-all takes the number that
    // door had. The pairs 2 and 3 are gone, while layer_7 and Comment lie outside the renumbered
    // range and stay.
    const RegistrySnapshot expected{{kKey,
                                     {{"layer_0", textValue("wall")},
                                      {"status_0", flag(0)},
                                      {"layer_1", textValue("*")},
                                      {"status_1", flag(1)},
                                      {"layer_7", textValue("old")},
                                      {"Comment", textValue("kept")}}}};
    CHECK((snapshotOf(kKey) == expected));
}

TEST_CASE("OK in the layer rules dialog keeps the stored flag, and the type of a pattern that moves up") {
    SUBCASE("a flag stored without rules") {
        // No rule can be read here, yet the flag must survive the first rule that is stored.
        restore({{kKey, {{"UseForEach", flag(1)}}}});
        editRules(false, [](Dialog& d) {
            d.click(kAdd);
            d.type("wall");
            d.press(VK_RETURN);
            d.click(IDOK);
        });
        const RegistrySnapshot expected{
            {kKey, {{"UseForEach", flag(1)}, {"layer_0", textValue("wall")}, {"status_0", flag(1)}}}};
        CHECK((snapshotOf(kKey) == expected));
    }
    SUBCASE("a pattern stored to be expanded") {
        // Removing row 0 moves this pattern from number 1 to 0. It must keep its value type, and
        // its text must be neither expanded on reading nor stored as a plain string.
        restore({{kKey,
                  {{"layer_0", textValue("wall")},
                   {"status_0", flag(0)},
                   {"layer_1", textValue("door%SUFFIX%", REG_EXPAND_SZ)},
                   {"status_1", flag(1)}}}});
        editRules(false, [](Dialog& d) {
            d.select(kList, 0);
            d.click(kRemove);
            d.click(IDOK);
        });
        const RegistrySnapshot expected{
            {kKey, {{"layer_0", textValue("door%SUFFIX%", REG_EXPAND_SZ)}, {"status_0", flag(1)}}}};
        CHECK((snapshotOf(kKey) == expected));
    }
}
