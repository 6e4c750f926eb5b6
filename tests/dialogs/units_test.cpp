#include "dialogs/linear_units.h"
#include "support/dialog_driver.h"
#include "support/fake_tqio.h"
#include "support/test.h"
#include "util/number_text.h"

#include <tqui/view_dialogs.h>

namespace {

constexpr int kArchitectural = 1279;
constexpr int kDecimal = 1280;
constexpr int kPrecision = 1285;

struct UnitsFixture {
    int run(const Script& script) {
        return runDialog([&] { return showSetUnitDialog(&drawing); }, script);
    }

    FakeDrawing drawing;
};

} // namespace

TEST_CASE("each kind of units has nine samples") {
    const std::pair<int16_t, CStringArray> cases[] = {
        {1, {"0E+01", "0,0E+01", "0,00000000E+01"}},
        {2, {"0", "0,0", "0,00000000"}},
        {3, {"0'-0\"", "0'-0,0\"", "0'-0,00000000\""}},
        {4, {"0'-0\"", "0'-0 1/2\"", "0'-0 1/256\""}},
        {5, {"0", "0 1/2", "0 1/256"}},
        {6, {"0", "0,0", "0,00000000"}},
    };
    for (const auto& [units, expected] : cases) {
        const CStringArray samples = precisionSamples(LinearUnits{units}, ',');
        REQUIRE(samples.size() == 9);
        CHECK(CStringArray{samples[0], samples[1], samples[8]} == expected);
    }
}

TEST_CASE_FIXTURE(UnitsFixture, "the units dialog shows the decimal separator and keeps the precision across "
                                "kinds") {
    const auto edit = [](int button) {
        return [button](Dialog& d) {
            CHECK(d.isChecked(kDecimal));
            CHECK(d.text(kPrecision) == formatLocaleDouble(0, 4));
            d.select(kPrecision, 3);
            d.click(kArchitectural);
            CHECK(d.text(kPrecision) == "0'-0 1/8\"");
            d.click(button);
        };
    };
    CHECK(run(edit(IDCANCEL)) == 2);
    CHECK(run(edit(IDOK)) == 1);
    CHECK(fakeTqIO().callsTo("set") == CStringArray{"setLinearUnits(4)", "setLinearPrecision(3)"});
}

TEST_CASE_FIXTURE(UnitsFixture, "units and a precision that the dialog does not offer are written back") {
    drawing.linearUnits = 9;
    drawing.linearPrecision = 12;
    run([](Dialog& d) {
        CHECK(d.isChecked(kDecimal));
        CHECK(d.selection(kPrecision) == -1);
        d.click(IDOK);
    });
    CHECK(fakeTqIO().callsTo("set") == CStringArray{"setLinearUnits(9)", "setLinearPrecision(12)"});
}
