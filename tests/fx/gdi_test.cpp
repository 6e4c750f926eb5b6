/*
 * Checks that GDI selections are undone in time, that the leak counter notices a brush left alive,
 * and that a default printer can be opened.
 */
#include "support/leaks.h"
#include "support/test.h"

#include <fx/gdi.h>

TEST_CASE("a selection is undone at the end of its scope, and nothing stays behind") {
    CHECK(leakedGdiObjects([] {
              const CMemoryDC dc;
              const HGDIOBJ original = GetCurrentObject(dc, OBJ_PEN);
              {
                  const CPen pen(PS_SOLID, 0, RGB(1, 2, 3));
                  // Locals die in reverse order, so the selection is undone before its pen is
                  // deleted.
                  const auto selected = dc.Select(pen);
                  CHECK(GetCurrentObject(dc, OBJ_PEN) == pen.GetSafeHandle());
              }
              CHECK(GetCurrentObject(dc, OBJ_PEN) == original);
          }) == 0);
}

TEST_CASE("the leak check sees a leak") {
    std::vector<CBrush> kept;
    // kept outlives the lambda, so its brush still exists when the lambda has returned.
    CHECK(leakedGdiObjects([&] { kept.push_back(CBrush::Solid(0)); }) == 1);
}

TEST_CASE("the default printer is there in a test's own registry") {
    char name[100];
    DWORD size = sizeof name;
    REQUIRE(GetDefaultPrinterA(name, &size));
    const COwnedDC printer(CreateDCA(nullptr, name, nullptr, nullptr));
    CHECK(GetDeviceCaps(printer, HORZRES) == 4800);
}
