/*
 * Holds the shared pen table, its name and the minimum width, and carries them between the
 * registry, files, the printing library and the print dialog. The PrintPenSet methods work on
 * these globals, so a change made through one object shows in the others. init reads the current
 * set and remembers it in g_savedPenSet; release saves under the current name, and an empty name
 * means that the pens belong to no stored set. Device widths are derived by InitPenWidth, which
 * has to run before UpdatePenSetsToTqIO passes them on.
 */
#include "printing/pen_set_store.h"

#include "printing/pen_set_file.h"
#include "printing/pen_set_registry.h"
#include "printing/pen_text_file.h"
#include "printing/plot_style_table.h"
#include "util/files.h"
#include "util/paths.h"
#include "util/truncate.h"

#include <tqio/tqio.h>

#include <algorithm>
#include <cmath>

// constinit has the table filled at compile time, so code that runs during the start-up of other
// globals already finds plain pens.
constinit PenTable g_penWidths = plainPens();
double g_minPenWidth = 0;
bool g_usePenWidth = false;
bool g_printSetupDialogReady = false;

namespace {

/// The device widths are not stored.
bool samePen(const TqUI::tagPENWIDTHS& left, const TqUI::tagPENWIDTHS& right) {
    return left.width == right.width && left.colorIndex == right.colorIndex;
}

bool failWith(const char* message) {
    AfxMessageBox(message);
    return false;
}

/// A plot-style table, or a file of keys and values. Every failure but that of a table is told.
bool readPenFile(const CString& path, PenTable& pens, double& minWidth) {
    if (isPlotStyleTable(path))
        return readPlotStyleTable(path, ForegroundPen::keepsItsColor, pens);
    if (getFileExt(path).EqualsNoCase(".qps"))
        return failWith("Dose not support loading .qps on command line mode!");
    return parsePenSetTextFile(path, pens, minWidth) || failWith(kPenFileError);
}

} // namespace

void readCurrentPenSet(CString& name, double& minWidth, PenSpan pens) {
    minWidth = storedMinPenWidth().value_or(minWidth);
    name = storedCurrentPenSetName();
    // With no current name stored, `name` is empty, which readStoredPenSet refuses, so that case
    // comes here too.
    if (!readStoredPenSet(name, pens)) {
        // The pens go with the name, or a save would put plain pens over a stored "Default".
        name = kDefaultPenSetName;
        // The result can be ignored: if "Default" is missing as well, the pens are left plain.
        readStoredPenSet(name, pens);
    }
    SavedPenSet read{name, minWidth};
    std::ranges::copy(pens, read.pens.begin());
    g_savedPenSet.remember(read);
}

bool operator==(const SavedPenSet& left, const SavedPenSet& right) {
    return left.name == right.name && left.minWidth == right.minWidth &&
           std::ranges::equal(left.pens, right.pens, samePen);
}

CStringArray allPenSetNames() {
    CStringArray names = storedPenSetNames();
    if (names.empty())
        names.emplace_back(kDefaultPenSetName);
    return names;
}

namespace TqUI {

PrintPenSet::PrintPenSet() = default;
PrintPenSet::~PrintPenSet() = default;
PrintPenSet& PrintPenSet::operator=(const PrintPenSet&) = default;

// Points at the shared table itself, kColorCount pens long; writing through it changes what the
// next save stores.
tagPENWIDTHS* PrintPenSet::getPenWidths() {
    return g_penWidths.data();
}

CString& PrintPenSet::getCurPenWidthColorName() {
    return g_currentPenSetName;
}

bool PrintPenSet::getUsePenWidth() {
    return g_usePenWidth;
}

void PrintPenSet::setUsePenWidth(bool use) {
    g_usePenWidth = use;
}

void PrintPenSet::SetMinWidth(double inches) {
    g_minPenWidth = std::abs(inches);
}

double PrintPenSet::GetMinWidth() {
    return g_minPenWidth;
}

// When the pens all share one width other than 0 and no positive minimum is set, that width
// becomes the minimum. With all pens at 0.02 and a minimum of 0, the minimum becomes 0.02; a
// single pen at 0.01 leaves it at 0.
void PrintPenSet::CheckMinWidth() {
    const double first = g_penWidths[0].width;
    if (first != 0 && !(g_minPenWidth > 0) &&
        std::ranges::all_of(g_penWidths, [first](const tagPENWIDTHS& pen) { return pen.width == first; }))
        g_minPenWidth = first;
}

void PrintPenSet::ResetPenWidthToZero() {
    resetPens(g_penWidths);
}

// Rounds to the nearest dot, halves upwards: 0.013 inches at 600 dots per inch is 7.8, which gives
// 8. A later change of `width` does not reach `deviceWidth` until this runs again.
void PrintPenSet::InitPenWidth(short dotsPerInch) {
    for (tagPENWIDTHS& pen : g_penWidths)
        pen.deviceWidth = truncateToInt(std::floor(dotsPerInch * pen.width + 0.5));
}

void PrintPenSet::UpdatePenSetsToTqIO() {
    CommonPenSets_SetMinWidth(g_minPenWidth);
    for (int index = 0; const tagPENWIDTHS& pen : g_penWidths)
        CommonPenSets_SetAt(index++, pen.width, pen.deviceWidth, static_cast<uint16_t>(pen.colorIndex));
}

// Fills the dialog on the first call and then hands out the same one, so the user's choices last.
CPrintDialog& PrintPenSet::getPrintSetDlg() {
    if (!g_printSetupDialogReady) {
        g_printSetupDialog.GetDefaults();
        DWORD& flags = g_printSetupDialog.m_pd.Flags;
        // GetDefaults works through PD_RETURNDEFAULT, and with that flag left on, the dialog would
        // return the default printer without being shown.
        flags = (flags & ~(PD_RETURNDEFAULT | PD_HIDEPRINTTOFILE)) | PD_USEDEVMODECOPIESANDCOLLATE;
        g_printSetupDialogReady = true;
    }
    return g_printSetupDialog;
}

void PrintPenSet::init() {
    readCurrentPenSet(g_currentPenSetName, g_minPenWidth, g_penWidths);
}

void PrintPenSet::release() {
    // Pens of no stored set, those that the table starts with or pens from a file, are saved over none.
    if (!g_currentPenSetName.IsEmpty())
        SaveColorSetsToName(g_currentPenSetName);
}

void PrintPenSet::UpdatePenSetsToRegistry() {
    release();
}

// `table` must have room for kColorCount pens. They are reset even when the set is missing.
bool PrintPenSet::ReadColorSets(tagPENWIDTHS* table, const CString& name) {
    return table && readStoredPenSet(name, PenSpan(table, kColorCount));
}

// An empty name saves as "Default". A name that cannot be stored changes nothing, not even the
// current name.
void PrintPenSet::SaveColorSetsToName(const CString& name) {
    const CString setName = name.IsEmpty() ? CString(kDefaultPenSetName) : name;
    if (!isValidPenSetName(setName))
        return;
    g_currentPenSetName = setName;
    g_savedPenSet.save({setName, g_minPenWidth, g_penWidths}, [&](const SavedPenSet&) {
        // Has to come before the store, which writes the minimum that this may have just set.
        CheckMinWidth();
        storeMinPenWidth(g_minPenWidth);
        return storeCurrentPenSetName(setName) && storePenSet(setName, g_penWidths);
    });
}

void PrintPenSet::ReadAllPenColorSetsName(CStringArray& names) {
    names = allPenSetNames();
}

void PrintPenSet::DeleteColorSets(const CString& name) {
    deleteStoredPenSet(name);
    // Key names in the registry ignore case, so the comparison does too.
    if (const auto& saved = g_savedPenSet.last(); saved && name.EqualsNoCase(saved->name))
        g_savedPenSet.forget(); // So that saving it again stores it again.
}

// Writes the bare set. The caller puts writePenSetFileHeader in front once, or the readers find no
// sets in the file.
void PrintPenSet::ExportPenSetsToFile(CFile& file) {
    if (!g_currentPenSetName.IsEmpty())
        writePenSet(file, g_currentPenSetName, g_penWidths);
}

// Replaces the shared pens and their name but stores nothing; that waits for the next save. On
// failure both stay.
bool PrintPenSet::ImportPenSetsFromFile(const CString& name, CFile& file) {
    if (!isValidPenSetName(name) || !readPenSet(file, name, g_penWidths))
        return false;
    g_currentPenSetName = name;
    return true;
}

void PrintPenSet::ReadAllSetsNameFromFile(CFile& file, CStringArray& names) {
    names = readPenSetNames(file);
}

// An existing file wins over a stored set of the same name.
bool PrintPenSet::loadByParam(const CString& parameter) {
    // Each load fills copies, so that one that fails leaves the table, its name and the minimum as they were.
    PenTable pens = g_penWidths;
    double minWidth = g_minPenWidth;
    if (!isExistingFile(parameter)) {
        // This resets `pens` even when it fails, which is why it must not be given the shared
        // table.
        if (!readStoredPenSet(parameter, pens))
            return failWith("Loaded pen-set '" + parameter + "' failed!");
        g_currentPenSetName = parameter; // The table is that set now, and is saved as it.
    } else if (readPenFile(parameter, pens, minWidth)) {
        g_currentPenSetName.Empty(); // Pens of no stored set, which no save puts over one.
    } else {
        return false;
    }
    g_penWidths = pens;
    g_minPenWidth = minWidth;
    return true;
}

} // namespace TqUI
