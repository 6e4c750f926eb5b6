// The registry, damaged, under the loaders and the dialogs that read it. Printing is among the system tests,
// where a preview has a real drawing to show.
#include "conversion/layer_options.h"
#include "conversion/log_files.h"
#include "dialogs/sel_lan_dlg.h"
#include "printing/pen_set_store.h"
#include "printing/save_bmp_dlg.h"
#include "resources/watermark_ids.h"
#include "settings/registry_root.h"
#include "settings/replace_font_settings.h"
#include "support/dialog_driver.h"
#include "support/fake_tqio.h"
#include "support/mutator.h"
#include "support/pixel_canvas.h"
#include "watermark/fixtures.h"

#include <tqui/conversion_log.h>
#include <tqui/drawing_dialogs.h>
#include <tqui/library.h>
#include <tqui/pdf_info.h>
#include <tqui/search_paths.h>
#include <tqui/watermark.h>

#include <fx/registry.h>

namespace {

// Closes a dialog that is opened just to see whether it copes with what it reads.
const Script kCancel = pressButton(IDCANCEL);

} // namespace

TEST_CASE("damaged watermarks in the registry") {
    const auto store = [] {
        // Valid settings, written by the library's own writer, are the starting point for the
        // damage. Between them the two entries cover a macro, tiling, and both flags turned off.
        writeWaterMarksToRegistry(listOf({{.Name = "a", .Text = "A~yy~", .Mode = WaterMarkPosition::Tile},
                                          {.Name = "b", .Text = "o", .Fill = false, .SameScale = false}}));
    };
    readDamagedRegistry(8, store, [] {
        // Without the dialog a handle comes back even if no entry could be read, so the drawing
        // below also runs on an empty list. Its result is left unchecked, because damage may
        // rightly change it.
        const WaterMarkHandle marks = createWaterMarkSetting(false);
        drawWaterMarkToDC(marks, PixelCanvas(120, 80), colors::kWhite, 120, 80, 50, "plan.dwg", "Model");
        releaseWaterMarkSetting(marks);

        runDialog([] { createWaterMarkSetting(true); },
                  [](Dialog& manager) {
                      // Rows are taken by index, as damaged names may be empty or occur twice.
                      for (int index = 0; index < std::ssize(manager.items(IDC_WMLIST_NAMES)); ++index) {
                          // Modify is enabled only while a row is selected.
                          manager.select(IDC_WMLIST_NAMES, index);
                          // Escape cancels the editor, so OnModify puts its backup back and the
                          // list is unchanged when OK is pressed.
                          manager.click(IDC_WMLIST_MODIFY, [](Dialog& editor) { editor.press(VK_ESCAPE); });
                      }
                      // OK saves nothing when nothing changed; with no watermark it is disabled.
                      manager.click(manager.isEnabled(IDOK) ? IDOK : IDCANCEL);
                  });
    });
}

TEST_CASE("damaged layer rules, PDF settings and log settings in the registry") {
    // One object serves both lambdas, for storing and for reading, and is released when the test
    // ends, also if a check throws.
    TqUI::IPdfInfo* const pdf = createPdfInfo();
    const fx::ScopeExit release([pdf] { releasePdfInfo(pdf); });
    const auto store = [pdf] {
        LayerOptions rules;
        // The patterns fit the layers of the fake drawing below, "Wall*" matching Walls and "?oor"
        // matching Door, so rules that survive the damage have something to act on.
        rules.items = {{"Wall*", false}, {"?oor", true}};
        saveLayerOptionsToRegistry(rules);
        pdf->setTitle("Plan 1");
        pdf->setPassword("secret");
        pdf->saveToRegistry(g_registryRoot);
        setAutoSaveLog(true);
    };
    readDamagedRegistry(6, store, [pdf] {
        FakeDrawing drawing;
        drawing.layers = {{"Walls"}, {"Door"}};
        // The rules belong to the caller, who gives them back through deleteLayerOptions once they
        // have run.
        LayerOptions* const rules = readLayerOptionsFromRegistry();
        runLayerOptions(rules, &drawing);
        deleteLayerOptions(rules);
        // Closed with OK, so confirming is tried on damaged rules as well.
        runDialog([] { showLayerOptionsDlg(false); }, pressButton(IDOK));

        // Must succeed whatever the damage is. The object still holds values from before, and the
        // dialog then shows what the load made of them.
        CHECK(pdf->loadFromRegistry(g_registryRoot));
        runDialog([pdf] { showPdfInfoDlg(pdf); }, kCancel);
        runDialog([] { showLog("TqUITests"); }, [](Dialog& d) { d.press(VK_ESCAPE); });
    });
}

TEST_CASE("damaged search directories, replacement fonts and language in the registry") {
    const auto load = [] {
        initTqUI(CString(g_registryRoot), nullptr, TqUI::kSearchPathSettings | TqUI::kReplaceFontSettings);
    };
    const auto store = [&] {
        // The library has to be started before the settings are filled in, and it is the release
        // at the end that stores them.
        load();
        TqUI::g_searchPaths.getPaths() = {"C:\\fonts", "C:\\plans\\2"};
        g_replaceFontSettings.smallFontFile = "small";
        g_replaceFontSettings.bigFontFile = "big";
        g_replaceFontSettings.trueTypeFont = "Arial";
        releaseTqUI();
        // The language file's name is written straight to its key, after the release, and not
        // through the settings above.
        CRegKey::create(g_registryRoot + "Language").writeString("LanguageFileName", "english.lan");
    };
    readDamagedRegistry(6, store, [&] {
        // Starts the library on the damaged keys, so that the font replacement and the dialogs
        // below work with what it made of them.
        load();
        FakeDrawing drawing;
        replaceFont(&drawing);
        runDialog([] { showSearchManager(nullptr); }, kCancel);
        runDialog([] { CSelLanDlg().DoModal(); }, kCancel);
    });
}

TEST_CASE("a start and a release that change nothing leave damaged settings as they are") {
    const auto load = [] { initTqUI(CString(g_registryRoot), nullptr, 7); };
    const auto store = [&] {
        load();
        // The middle path holds an environment variable. Were it expanded on loading and written
        // back that way, the stored text would change.
        TqUI::g_searchPaths.getPaths() = {"C:\\fonts", "%SystemRoot%\\Fonts", "C:\\plans\\2"};
        g_replaceFontSettings.useReplaceFont = true;
        g_replaceFontSettings.smallFontFile = "small";
        g_replaceFontSettings.bigFontFile = "big";
        g_replaceFontSettings.trueTypeFont = "Arial";
        g_penWidths[1] = {0.02, 0, 5};
        g_penWidths[2] = {0.5, 0, 2};
        TqUI::g_printPenSet.SetMinWidth(0.01);
        g_currentPenSetName = "Fine";
        releaseTqUI();
    };
    readDamagedRegistry(12, store, [&] {
        // As in a process of its own, where a name that is missing keeps the empty one that it starts with.
        std::destroy_at(&g_replaceFontSettings);
        // The new object takes the same storage, so the global's name goes on referring to it, now
        // with its default values.
        std::construct_at(&g_replaceFontSettings);
        // Nothing is changed between the start and the release, so a difference in the registry
        // could come only from these two calls.
        load();
        releaseTqUI();
    });
}

TEST_CASE("damaged raster options in the registry") {
    // Default options are saved, with the scale included, so that its values are there to be
    // damaged too.
    const auto store = [] { RasterOptions().save(/*withScale=*/true); };
    readDamagedRegistry(5, store, [] {
        // Constructed inside the callback, so each damaged state meets a new dialog that carries
        // nothing over from the last.
        CSaveBmpDlg dialog(CFileDialog::Mode::save, nullptr, "plan", OFN_NOCHANGEDIR, "1|*.bmp|2|*.jpg||");
        // The sizes are set before the dialog opens and agree in proportion: 1000 to 250 and 800
        // to 200 are both four to one.
        dialog.m_windowSize = {1000, 800};
        dialog.m_displayWidth = 250;
        dialog.m_displayHeight = 200;
        runDialog([&] { dialog.DoModal(); }, kCancel);
    });
}
