/*
 * Plays the host of the library's dialogs: it prepares a batch or a set of PDF settings, answers
 * the dialog by script and examines what comes back. The batch that createAdvancedExportParam
 * returns is a separate object, which the host gives back with releaseAdvancedExportParam and must
 * not read afterwards. The PDF settings are edited in place instead, and go back through
 * releasePdfInfo.
 */
#include "support/dialog_driver.h"
#include "support/test.h"
#include "support/virtual_slots.h"
#include "tqio/test_drawing.h"

#include <tqui/export_selection.h>
#include <tqui/pdf_info.h>

TEST_CASE("the host builds a batch from the header alone, and gets back a copy that shares nothing with it") {
    AdvancedExportParam batch;
    ExportDrawing& given = batch.addTailOrThrow();
    given.setPath(L"plan.dwg");
    given.setBookmark("Plan");
    const BYTE preview[] = {1, 2, 3};
    given.setPreview(preview, 2);
    given.layouts.addTailOrThrow().setName("Model");
    given.extraItems.addTailOrThrow().setBookmark("View");
    given.currentLayout = 0;
    given.setMode(TqUI::kSelectCurrentLayout);
    given.spareIndex = 7;
    given.loaded = true;

    bool useLayerOptions = false;
    AdvancedExportParam* chosen = runDialog(
        [&] { return createAdvancedExportParam(&batch, true, &useLayerOptions); }, pressButton(IDOK));
    REQUIRE(chosen);
    REQUIRE(chosen->getCount() == 1);
    const ExportDrawing& copy = *chosen->getAt(0);
    // These compare addresses, not contents: the copy needs memory of its own for each text and
    // for the preview.
    CHECK((copy.path != given.path && copy.bookmark != given.bookmark && copy.preview != given.preview));
    CHECK(copy.layouts.getAt(0)->name != given.layouts.getAt(0)->name);
    CHECK(copy.spareIndex == -1);

    // Copying back and then releasing the source puts copyFrom to the test: if given had merely
    // taken over the pointers, the checks below would read freed memory.
    given.copyFrom(copy);
    releaseAdvancedExportParam(chosen);
    CHECK(CStringW(given.path) == L"plan.dwg");
    CHECK(CString(given.bookmark) == "Plan");
    // previewSize is 2, and the vector takes one byte more. That byte has to be a closing 0, and
    // not the 3 that followed in the host's array.
    CHECK(std::vector(given.preview, given.preview + given.previewSize + 1) == std::vector<BYTE>{1, 2, 0});
    CHECK((given.mode == 3 && given.currentLayout == 0 && given.loaded));
    CHECK(CString(given.layouts.getAt(0)->name) == "Model");
    CHECK(given.layouts.getAt(0)->bookmark == nullptr);
    CHECK(CString(given.extraItems.getAt(0)->bookmark) == "View");
}

TEST_CASE("the layout selection reads the layouts and the preview of a real drawing") {
    AdvancedExportParam batch;
    batch.addTailOrThrow().setPath(fx::toWide(samplePath("floor_plan.dxf").View()).c_str());
    bool useLayerOptions = false;
    AdvancedExportParam* chosen =
        runDialog([&] { return createAdvancedExportParam(&batch, false, &useLayerOptions); },
                  [](Dialog& d) {
                      d.select(1060, 0);
                      CHECK(d.row(1059, 0) == CStringArray{"", "Model"});
                      CHECK(d.pixel(1012, {20, 20}) != RGB(199, 199, 199));
                      d.click(IDOK);
                  });
    REQUIRE(chosen);
    // The batch was given nothing but a path, so the layouts and the preview can only come from
    // the file.
    CHECK(chosen->getAt(0)->layouts.getCount() > 1);
    CHECK(chosen->getAt(0)->previewSize > 0);
    releaseAdvancedExportParam(chosen);
}

TEST_CASE("the host reaches the PDF settings through operations in a fixed order") {
    using I = TqUI::IPdfInfo;
    // A host calls these by their position in the table: copyFrom is slot 0, hasSecurity slot 1,
    // and so on. An operation inserted or moved would shift those after it, and a host built with
    // the earlier header would call the wrong ones.
    CHECK(occupySlotsInOrder(&I::copyFrom, &I::hasSecurity, &I::getEncrypt, &I::getTitle, &I::getAuthor,
                             &I::getSubject, &I::getKeywords, &I::getProducer, &I::getPassword,
                             &I::getSpareText, &I::getAllowCopy, &I::getAllowPrint, &I::getAllowEdit,
                             &I::setTitle, &I::setAuthor, &I::setSubject, &I::setKeywords, &I::setProducer,
                             &I::setPassword, &I::setSpareText, &I::setEncrypt, &I::setAllowCopy,
                             &I::setAllowPrint, &I::setAllowEdit, &I::saveToRegistry, &I::loadFromRegistry));

    I* info = createPdfInfo();
    CHECK(runDialog([&] { return showPdfInfoDlg(info); },
                    [](Dialog& d) {
                        d.type(1016, "Ground floor");
                        d.click(IDOK);
                    }));
    CHECK(CString(info->getTitle()) == "Ground floor");
    releasePdfInfo(info);
}
