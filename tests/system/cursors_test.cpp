/*
 * Compares g_cursor with the resources of TqUI.dll and then with the system's cursors, one index
 * running on through both lists, so the order of the entries here is the order under test.
 */
#include "support/test.h"

#include <fx/gdi.h>
#include <tqui/cursors.h>

using TqUI::Cursor;
using TqUI::g_cursor;

TEST_CASE("the cursors are loaded with the library, in their fixed order") {
    const struct {
        WORD resource;
        CPoint hotSpot;
    } own[] = {
        {140, {10, 8}}, {141, {8, 10}}, {142, {7, 7}},   {143, {8, 9}}, {145, {7, 7}},
        {144, {7, 7}},  {134, {7, 7}},  {136, {5, 5}},   {137, {5, 5}}, {138, {5, 5}},
        {146, {1, 4}},  {147, {3, 4}},  {139, {15, 15}}, {202, {4, 0}},
    };
    int index = 0;
    for (const auto& [resource, hotSpot] : own) {
        CAPTURE(index);
        const HCURSOR cursor = g_cursor[Cursor::Index(index++)];
        CHECK(cursor == LoadCursorA(GetModuleHandleA("TqUI.dll"), MAKEINTRESOURCEA(resource)));

        ICONINFO info{};
        REQUIRE(GetIconInfo(cursor, &info));
        // GetIconInfo creates new bitmaps that its caller has to delete, hence the two objects.
        const CBitmap mask(info.hbmMask), color(info.hbmColor);
        CHECK(CPoint(info.xHotspot, info.yHotspot) == hotSpot);
        // No colour bitmap means a monochrome cursor, which has its whole picture in the mask.
        CHECK(info.hbmColor == nullptr);
    }
    for (const char* id : {IDC_SIZENS, IDC_SIZEWE, IDC_SIZENESW, IDC_SIZENWSE, IDC_SIZEALL, IDC_NO})
        CHECK(g_cursor[Cursor::Index(index++)] == LoadCursorA(nullptr, id));
}
