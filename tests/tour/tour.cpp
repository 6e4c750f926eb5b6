// Works through the sample host as a new user would, and leaves a picture of each dialog, a printed page, a
// report and a log in a folder. Usage: Tour FOLDER. Fails when any step does.
#include "host/main_window.h"
#include "host/resources/ids.h"
#include "host/settings.h"
#include "resources/color_picker_ids.h"
#include "resources/conversion_ids.h"
#include "resources/drawing_info_ids.h"
#include "resources/layer_manager_ids.h"
#include "resources/paper_sizes_ids.h"
#include "resources/pens_ids.h"
#include "resources/print_ids.h"
#include "resources/prompts_ids.h"
#include "resources/search_paths_ids.h"
#include "resources/view_dialogs_ids.h"
#include "resources/watermark_ids.h"
#include "support/dialog_driver.h"
#include "support/scratch_registry.h"
#include "support/temp_folder.h"

#include <tqui/wizard_page_ids.h>

#include <commctrl.h>
#include <dlgs.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

// The message continues "expected ", so callers pass a noun phrase. The exception ends the tour,
// and main turns it into exit code 1.
void require(bool condition, const CString& what) {
    if (!condition)
        throw std::runtime_error("expected " + what);
}

// Ignores case. A missing item throws, so callers can pass the result straight on as a list index.
int positionOf(const CStringArray& items, const char* text) {
    const auto found =
        std::ranges::find_if(items, [text](const CString& item) { return item.EqualsNoCase(text); });
    require(found != items.end(), "an item named " + CString(text));
    return static_cast<int>(found - items.begin());
}

// The steps share one window and the drawing open in it, so their order matters: each starts from
// what the ones before it left, such as the watermarks that are still there when printing begins.
class Tour {
public:
    explicit Tour(CString folder) : m_folder(std::move(folder)) {}

    void run() {
        // The history is to show this tour's print alone, whatever earlier tours left in the prefix.
        deleteFolder(CString(getAppDataPath()) + "\\" + kLogSubfolder);
        m_window.ShowWindow(SW_SHOW);
        require(m_window.open(besideProgram("floor_plan.dxf")), "the floor plan to open");
        shoot(m_host, "host");
        files();
        layers();
        view();
        drawingProperties();
        pens();
        options();
        watermarks();
        printing();
        conversion();
    }

private:
    // The counter rises before the name is made, so the first picture is 01_host.png and the line
    // printed after it also says 01. The two digits keep the files in the order of the tour when
    // sorted by name.
    void shoot(const Dialog& dialog, const char* name) {
        dialog.screenshot(CString::Format("%s\\%02d_%s.png", m_folder.GetString(), ++m_shots, name));
        std::printf("%02d %s\n", m_shots, name);
    }

    /// A script that takes the picture and presses a button.
    Script glance(const char* name, int button = IDCANCEL) {
        // The button and the name pointer are copied into the script, which runs after glance has
        // returned. The name must therefore outlive the script, as a string literal does.
        return [=, this](Dialog& d) {
            shoot(d, name);
            d.click(button);
        };
    }

    // SendMessage returns when the command has been handled. The scripts serve the dialogs it
    // opens; with none, the command is expected to open no dialog. Settling afterwards lets a
    // following check see the finished state.
    template <class... Scripts>
    void menu(UINT command, Scripts... scripts) {
        runDialog([&] { m_window.SendMessage(WM_COMMAND, command); }, scripts...);
        m_host.settle();
    }

    // Looks for the part anywhere in the status, and quotes both texts on failure.
    void requireStatus(const char* part) const {
        require(m_window.status().Find(part) >= 0,
                "\"" + CString(part) + "\" in the status \"" + m_window.status() + "\"");
    }

    /// A fingerprint of what the view shows.
    uint64_t picture() const {
        // Pending repaints have to be finished first, or the hash would describe the view before
        // the last command.
        m_host.settle();
        const CRect client = m_window.view().GetClientRect();
        const CClientDC dc(m_window.view());
        uint64_t hash = 0;
        // Reads rows 0, 7, 14 and so on, as GetPixel is slow. A change that lies wholly between
        // those rows goes unnoticed. Multiplying by 31 makes the hash depend on the order of the
        // pixels; overflow just wraps, as the type is unsigned.
        for (int y = 0; y < client.Height(); y += 7)
            for (int x = 0; x < client.Width(); ++x)
                hash = hash * 31 + GetPixel(dc, x, y);
        return hash;
    }

    void files();
    void layers();
    void view();
    void drawingProperties();
    void pens();
    void options();
    void watermarks();
    void printing();
    void conversion();

    CString m_folder;
    int m_shots = 0;
    // Takes the files that are needed during the tour but are not part of its result: the copied
    // drawing and the exported pen sets.
    const TempFolder m_scratch;
    MainWindow m_window;
    // Built from m_window, so it has to be declared after it.
    Dialog m_host{m_window};
};

// Saves a copy, proves it by opening it, then goes back to the plan beside the program through the
// Open dialog.
void Tour::files() {
    const CString copy = m_scratch.path("floor_plan.dxf");
    menu(ID_FILE_SAVE_COPY, [&](Dialog& d) {
        // The second file type is chosen for the picture alone. The first is put back before the
        // name is entered, so the copy is saved as that type.
        d.select(cmb1, 1);
        shoot(d, "save_drawing");
        d.select(cmb1, 0);
        chooseFile(copy)(d);
    });
    requireStatus("Copied");
    require(m_window.open(copy), "the copy to open");

    menu(ID_FILE_OPEN, [&](Dialog& d) {
        // The file list is the first child of the shell's view window. Its control id is asked for
        // at run time, since the shell and not this program assigns it.
        Dialog shellView(FindWindowExA(d.handle(), nullptr, "SHELLDLL_DefView", nullptr));
        shellView.select(GetDlgCtrlID(GetWindow(shellView.handle(), GW_CHILD)), 0);
        shoot(d, "open_drawing");
        chooseFile(besideProgram("floor_plan.dxf"))(d);
    });

    menu(ID_FILE_SEARCH, [&](Dialog& d) {
        d.type(IDC_SEARCH_TEXT_FILE_NAME, "*.dxf");
        // glance only makes a script; the trailing (d) runs it at once on the dialog at hand.
        glance("search", IDOK)(d);
    });
    requireStatus("*.dxf");
}

void Tour::layers() {
    // Serves two checks: the picture must differ once the layer is off, and match again to the
    // last sampled pixel once it is on.
    const uint64_t before = picture();
    menu(ID_DRAWING_LAYERS, [&](Dialog& d) {
        d.select(IDC_LAYER_PAGE_LIST, positionOf(d.items(IDC_LAYER_PAGE_LIST), "Furniture"));
        // The colour picker is cancelled, so the layer keeps its colour. A new colour would make
        // the later check for equal pictures fail.
        d.click(IDC_LAYER_PAGE_COLOR, glance("color_picker"));
        d.check(IDC_LAYER_PAGE_ON, false);
        glance("layers", IDOK)(d);
    });
    require(picture() != before, "the furniture to go");
    menu(ID_DRAWING_LAYERS, [](Dialog& d) {
        d.select(IDC_LAYER_PAGE_LIST, positionOf(d.items(IDC_LAYER_PAGE_LIST), "Furniture"));
        d.check(IDC_LAYER_PAGE_ON);
        d.click(IDOK);
    });
    require(picture() == before, "the furniture to come back");

    menu(ID_DRAWING_LINETYPES, [&](Dialog& d) {
        // Counted before loading, so that the check below proves at least one linetype was added
        // to the list.
        const size_t known = d.items(IDC_LINETYPE_LIST).size();
        d.click(IDC_LINETYPE_LOAD, [&](Dialog& loader) {
            loader.click(IDC_LOAD_LINETYPE_FILE, chooseFile(besideProgram("drafting.lin")));
            loader.click(IDC_LOAD_LINETYPE_SELECT_ALL);
            glance("load_linetypes", IDOK)(loader);
        });
        require(d.items(IDC_LINETYPE_LIST).size() > known, "more linetypes");
        glance("linetypes", IDOK)(d);
    });
}

void Tour::view() {
    const uint64_t plan = picture();
    menu(ID_VIEW_VIEWPOINT, [&](Dialog& d) {
        // 225 degrees from the X axis points south-west, and 35 degrees is the height above the XY
        // plane.
        d.type(IDC_VIEWPOINT_X_AXIS, "225");
        d.type(IDC_VIEWPOINT_XY_PLANE, "35");
        d.focus(IDOK);
        glance("viewpoint", IDOK)(d);
    });
    require(picture() != plan, "another viewpoint");
    shoot(m_host, "host_from_south_west");
    // Back to the plan view, so that the following steps do not work on the slanted one.
    menu(ID_VIEW_VIEWPOINT, [](Dialog& d) {
        d.click(IDC_VIEWPOINT_PLAN);
        d.click(IDOK);
    });

    // Taken afresh instead of reusing plan, so the check of the rotation does not depend on the
    // return to plan view giving exactly the first picture.
    const uint64_t upright = picture();
    menu(ID_VIEW_ROTATE, [&](Dialog& d) {
        d.select(IDC_ROTATE_ANGLE, 0);
        glance("rotate_view", IDOK)(d);
    });
    require(picture() != upright, "a rotated view");
    menu(ID_VIEW_ROTATE, pressButton(IDOK));

    menu(ID_VIEW_BACKGROUND, [](Dialog& d) {
        d.click(IDC_COLOR_0);
        d.click(IDOK);
    });
    // A point close to the corner is used because the drawing is not expected to reach it.
    require(m_host.pixel(IDC_VIEW, {2, 2}) == RGB(0, 0, 0), "a black background");
    menu(ID_VIEW_BACKGROUND, [](Dialog& d) {
        d.click(IDC_COLOR_7);
        d.click(IDOK);
    });
}

void Tour::drawingProperties() {
    menu(ID_DRAWING_POINT_STYLE, [&](Dialog& d) {
        // The cells have consecutive ids, so this is the eighth. It gives point mode 34, which in
        // DXF is 2 for a plus sign with 32 added for a circle around it.
        d.click(IDC_POINT_FIRST_CELL + 7);
        glance("point_style", IDOK)(d);
    });
    requireStatus("Point mode 34");
    menu(ID_DRAWING_UNITS, [&](Dialog& d) {
        d.click(IDC_UNITS_ARCHITECTURAL);
        glance("units", IDOK)(d);
    });
    // 4 is the DXF number of architectural units.
    requireStatus("Unit type 4");
    menu(ID_DRAWING_SUMMARY, glance("summary", IDOK));
    menu(ID_DRAWING_MISSING_FILES, glance("missing_files"));
}

// The order inside the dialog matters: the set "Ink" is made before the export, so the exported
// file can be imported again and meet sets of the same names.
void Tour::pens() {
    const CString exported = m_scratch.path("pens.qps");
    const auto exportSets = [&](Dialog& d) {
        d.click(IDC_PEN_FILE_BROWSE, chooseFile(exported));
        glance("export_pen_sets", IDOK)(d);
    };
    // The path is taken and captured by value, because the script runs after this lambda has
    // returned.
    const auto importFrom = [](CString path) -> Script {
        return [path](Dialog& d) {
            d.click(IDC_PEN_FILE_BROWSE, chooseFile(path));
            d.click(IDOK);
        };
    };
    menu(ID_OPTIONS_PEN_SETS, [&](Dialog& d) {
        d.click(IDC_PEN_IMPORT, importFrom(besideProgram("ink_pens.ctb")));
        d.click(IDC_PEN_NEW_SET, [&](Dialog& prompt) {
            prompt.type(IDC_INPUT_TEXT, "Ink");
            glance("new_pen_set", IDOK)(prompt);
        });
        d.click(IDC_PEN_EXPORT, exportSets);
        // The exported sets are still in the list, so importing them raises the overwrite
        // question. No to All answers it for the remaining ones too.
        d.click(IDC_PEN_IMPORT, importFrom(exported), glance("overwrite_question", IDC_INQUIRE_NO_TO_ALL));
        // The status checked below shows that the second entry is the new set.
        d.select(IDC_PEN_LIST, 1);
        glance("pen_sets", IDOK)(d);
    });
    requireStatus("Pen set: Ink");

    menu(ID_OPTIONS_PLOT_STYLE, [&](Dialog& d) {
        d.select(IDC_PLOT_COLOR_MODE, 0);
        glance("plot_style", IDOK)(d);
    });
    requireStatus("is saved");
}

void Tour::options() {
    // Cancelled at the end: the paper sizes are not in the tour's own registry but in a file of the
    // machine's.
    menu(ID_OPTIONS_PAPER_SIZES, [&](Dialog& d) {
        // OK here adds the size to the list of the outer dialog, where it shows in the next
        // picture until that dialog is cancelled.
        d.click(IDC_PAPER_NEW, [&](Dialog& size) {
            size.type(IDC_PAGE_SIZE_TITLE, "Site plan");
            size.type(IDC_PAGE_SIZE_WIDTH, "900");
            size.type(IDC_PAGE_SIZE_HEIGHT, "600");
            size.select(IDC_PAGE_SIZE_UNIT, 1);
            glance("new_paper_size", IDOK)(size);
        });
        glance("paper_sizes")(d);
    });

    menu(ID_OPTIONS_SEARCH_PATHS, [&](Dialog& d) {
        d.check(IDC_FONTS_REPLACE_ALL);
        glance("search_directories", IDOK)(d);
    });
    requireStatus("Search directories");
    menu(ID_OPTIONS_LANGUAGE, chooseFile(besideProgram("english.lan")));
    requireStatus("now use");
    menu(ID_HELP_ABOUT, glance("about", IDOK));
}

void Tour::watermarks() {
    const uint64_t before = picture();
    menu(ID_OPTIONS_WATERMARKS, [&](Dialog& d) {
        d.click(IDC_WMLIST_NEW, [&](Dialog& editor) {
            editor.type(IDC_WM_TEXT, "DRAFT");
            // The font must be installed on the machine, or positionOf ends the tour.
            editor.select(IDC_WM_FONT, positionOf(editor.items(IDC_WM_FONT), "Liberation Sans"));
            editor.type(IDC_WM_ANGLE, "30");
            editor.paste(IDC_WM_HEIGHT, "4");
            glance("watermark_editor", IDC_WM_OK)(editor);
        });
        d.click(IDC_WMLIST_NEW, [](Dialog& editor) {
            editor.type(IDC_WM_TEXT, "~filename~ (~layout~)");
            editor.select(IDC_WM_POSITION, positionOf(editor.items(IDC_WM_POSITION), "Left-Top"));
            editor.paste(IDC_WM_HEIGHT, "0.3");
            editor.click(IDC_WM_OK);
        });
        glance("watermark_manager", IDOK)(d);
    });
    // Both watermarks were confirmed with OK and stay in place for the steps that follow.
    require(picture() != before, "watermarks in the view");
    shoot(m_host, "host_with_watermarks");
}

void Tour::printing() {
    // The button closes the print dialog and leaves the view waiting for a rectangle. The dialog
    // comes back when the mouse button is released.
    menu(ID_FILE_PRINT, pressButton(IDC_PRINT_WINDOW_PICK));
    require(m_window.view().isPicking(), "the host to ask for a window");

    const CString page = m_folder + "\\printed_page.ps";
    // A page left in the folder by an earlier tour could satisfy the check for filled outlines
    // below, or bring up a question about overwriting. If there is no such file, the call fails
    // without consequence.
    DeleteFileA(page);
    const auto setUpPrint = [&](Dialog& d) {
        require(d.isChecked(IDC_PRINT_WINDOW), "the picked window to be the print area");
        shoot(m_host, "host_with_picked_window");
        d.click(IDC_PRINT_DEVICE, glance("print_setup", IDOK));
        d.click(IDC_PRINT_LAYOUT);
        d.click(IDC_PRINT_PREVIEW, [&](Dialog& preview) {
            shoot(preview, "print_preview");
            preview.press(VK_ESCAPE);
        });
        d.check(IDC_PRINT_TO_FILE);
        glance("print", IDOK)(d);
    };
    // Pressing the button opens no dialog, so it stands outside runDialog. The release inside it
    // does, and its handling lasts until printing is over.
    m_host.mouse(IDC_VIEW, {200, 120}, {WM_LBUTTONDOWN});
    runDialog(
        [&] {
            // The first script serves the print dialog and the second the file dialog, which
            // follows because printing to a file was checked.
            m_host.mouse(IDC_VIEW, {700, 480}, {WM_MOUSEMOVE, WM_LBUTTONUP});
        },
        setUpPrint, chooseFile(page));
    requireStatus("Printed");
    // eofill is the PostScript operator that fills a path by the even-odd rule.
    require(fileContents(page).find("eofill") != std::string::npos, "filled outlines on the printed page");
    // FALSE lets the copy replace a report from an earlier tour.
    require(CopyFileA(Printer::reportPath(), m_folder + "\\report.xml", FALSE), "a report");

    menu(ID_CONVERT_HISTORY, [&](Dialog& d) {
        // The list is in the order of its texts, not of time.
        const auto logs = static_cast<int>(d.items(IDC_LOG_LIST).size());
        // Each selection changes the text that the next test reads. If the second of three logs is
        // the right one, entries 0 and 1 are selected and the loop stops at i = 2. If none fits,
        // the check below fails.
        for (int i = 0; i < logs && d.text(IDC_LOG_TEXT).Find(page.View()) < 0; ++i)
            d.select(IDC_LOG_LIST, i);
        require(d.text(IDC_LOG_TEXT).Find(page.View()) >= 0, "a log of the print");
        // The dialog shows the bare file name, so the folder is put in front. It has to be read
        // while the right log is still selected.
        const CString log =
            CString(getAppDataPath()) + "\\" + kLogSubfolder + "\\" + d.text(IDC_LOG_FILE_NAME);
        require(CopyFileA(log, m_folder + "\\print.log", FALSE), "the log's file");
        glance("history", IDOK)(d);
    });
}

void Tour::conversion() {
    menu(ID_CONVERT_LAYOUTS, [&](Dialog& d) {
        // A drawing is selected first, as the layouts listed are those of the selected drawing.
        d.select(IDC_EXPORT_DRAWINGS, 0);
        require(d.items(IDC_EXPORT_LAYOUTS).size() == 3, "model space and two sheets");
        glance("select_layouts", IDOK)(d);
    });
    requireStatus("Model, ");

    const uint64_t before = picture();
    menu(ID_CONVERT_LAYER_RULES, [&](Dialog& d) {
        // The new rule is edited in place, so the pattern and the Return key go to the focus and
        // not to a control id. "furn*" matches the layer Furniture.
        d.click(IDC_RULES_ADD);
        d.type("furn*");
        d.press(VK_RETURN);
        // Clearing the check mark makes the rule switch its layers off.
        ListView_SetCheckState(d.item(IDC_RULES_LIST), 0, FALSE);
        glance("layer_rules", IDOK)(d);
    });
    const uint64_t unfurnished = picture();
    require(unfurnished != before, "the rule to switch the furniture off");
    menu(ID_DRAWING_ALL_LAYERS_ON);
    // Compared with the unfurnished picture and not with the first one, since turning on all
    // layers may show more than was visible at the start.
    require(picture() != unfurnished, "all layers to be on");

    const auto fillInPdfSettings = [&](Dialog& d) {
        d.type(IDC_PDF_TITLE, "Ground floor");
        d.check(IDC_PDF_ENCRYPT);
        glance("pdf_settings", IDOK)(d);
    };
    menu(ID_CONVERT_WIZARD, [&](Dialog& d) {
        // These three pages are passed with Next. The fourth needs a visit to the PDF settings
        // before its picture.
        for (const char* page : {"wizard_start", "wizard_files", "wizard_plot_style"})
            glance(page, IDC_NEXT)(d);
        d.click(IDC_WIZARD_PDF_SETTINGS, fillInPdfSettings);
        glance("wizard_paper", IDC_NEXT)(d);
        // The last page is cancelled, so no conversion is started, yet the status must report
        // saved settings.
        glance("wizard_convert")(d);
    });
    requireStatus("are saved");

    menu(ID_VIEW_NEXT_LAYOUT);
    shoot(m_host, "host_paper_layout");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: Tour FOLDER\n", stderr);
        // 2 tells wrong usage from a failed step, which gives 1.
        return 2;
    }
    try {
        // Made before the settings and the tour, and destroyed after them, so both live entirely
        // within the scratch registry.
        const ScratchRegistry registry;
        const LibrarySettings settings;
        // A dialog that no script expects would wait for a user for ever. ExitProcess ends the run
        // from inside its message loop, without running the destructors of objects on the stack.
        reportStrayDialogs([](const char* description) {
            std::fprintf(stderr, "The tour failed: %s\n", description);
            ExitProcess(1);
        });
        Tour(argv[1]).run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The tour failed: %s\n", error.what());
        return 1;
    }
    return 0;
}
