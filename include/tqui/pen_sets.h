// Pens: the width and the colour with which each colour of a drawing is printed.
//
// The process has one table of pens, one minimum width and one current pen set. Named sets are stored in the
// part of the registry that all Korvane applications share, one key each, so a name that has a backslash or
// more than 255 characters is refused everywhere. Failures of the registry are not reported.
//
// A pen-set file (".qps") is the text "Quillmark Pen Sets" and then any number of sets: a name, and for each
// colour a 16-bit colour index and an 8-byte width. Texts end with a NUL and nothing is aligned.
#pragma once

#include <tqui/color.h>

#include <fx/common_dialogs.h>
#include <fx/file.h>

#include <cstddef>
#include <cstdint>

namespace TqUI {

/// One pen. A table has kColorCount of them, indexed by the drawing's colour. A plain pen has no width and
/// prints its own colour.
struct tagPENWIDTHS {
    /// In inches.
    double width;
    /// In device pixels, as InitPenWidth left it. Loading a set does not change it.
    int32_t deviceWidth;
    /// The colour that is printed, 0 to 255.
    int16_t colorIndex;
};
static_assert(sizeof(tagPENWIDTHS) == 16 && offsetof(tagPENWIDTHS, deviceWidth) == 8 &&
              offsetof(tagPENWIDTHS, colorIndex) == 12);

/// Access to the pens of the process. Every instance works on the same state, and creating or destroying one
/// changes nothing.
class TQUI_API PrintPenSet {
public:
    PrintPenSet();
    PrintPenSet(const PrintPenSet&) = default;
    ~PrintPenSet();
    PrintPenSet& operator=(const PrintPenSet& other);

    /// The table, to read or to edit. It starts with plain pens.
    tagPENWIDTHS* getPenWidths();
    /// The name of the stored set that the table holds, under which it is saved, to read or to edit. It is
    /// empty while the table holds none: at the start, and after loadByParam took pens from a file.
    CString& getCurPenWidthColorName();

    /// A switch that is only kept for the host.
    bool getUsePenWidth();
    void setUsePenWidth(bool use);

    /// No pen is drawn thinner than this. The sign is dropped.
    void SetMinWidth(double inches);
    double GetMinWidth();
    /// While there is no minimum width, a width that all the pens have becomes the minimum.
    void CheckMinWidth();

    /// Makes every pen plain.
    void ResetPenWidthToZero();
    /// Works out the device widths, rounding halves up.
    void InitPenWidth(short dotsPerInch);
    /// Hands the minimum width and a copy of the table to TqIO, for the renders that follow.
    void UpdatePenSetsToTqIO();

    /// The chosen printer with its settings and the number of copies, shared by the print dialog and the
    /// host. The first call takes the default printer, if there is one. The memory stays the library's. The
    /// copies are the dmCopies of the device mode in m_pd.hDevMode, since the flags have
    /// PD_USEDEVMODECOPIESANDCOLLATE: m_pd.nCopies does not hold them.
    CPrintDialog& getPrintSetDlg();

    // The registry.

    /// Loads the minimum width and the set that was current last; without one, the set "Default", which has
    /// plain pens when it is not stored.
    void init();
    /// Both save the table under the current name, as SaveColorSetsToName does; a table of no set is not
    /// saved.
    void release();
    void UpdatePenSetsToRegistry();

    /// Reads a stored set into a table. False, with plain pens in the table, when there is no such set.
    bool ReadColorSets(tagPENWIDTHS* table, const CString& name);
    /// Makes the name current ("Default" for an empty one). Unless the name, the minimum width and the table
    /// are as init loaded them or the last save stored them, runs CheckMinWidth and stores all three; of a
    /// set that is stored, only the pens that read otherwise are written. A name that is refused changes
    /// nothing.
    void SaveColorSetsToName(const CString& name);
    /// The names of the stored sets; "Default" when there are none.
    void ReadAllPenColorSetsName(CStringArray& names);
    void DeleteColorSets(const CString& name);

    // Pen-set files.

    /// Writes the table as one set at the file's position, or nothing while the current name is empty. The
    /// text that starts the file is the caller's to write. Throws CFileException.
    void ExportPenSetsToFile(CFile& file);
    /// Loads the file's first set of that name, whatever its case, and makes `name` current. False, with
    /// nothing changed, when the set is missing, cut short, or has a colour outside the table or a width
    /// that is not finite.
    bool ImportPenSetsFromFile(const CString& name, CFile& file);
    /// The names of the file's sets, in order; none when it is no pen-set file.
    void ReadAllSetsNameFromFile(CFile& file, CStringArray& names);

    /// Loads the table as a command line asks. `parameter` is one of:
    ///
    /// - A plot-style table (".ctb"), which TqIO reads.
    /// - Any other file but a ".qps" file, with lines as in a language file: "PenSetName=any text",
    ///   "MinWidth=0.01", and for each pen that is not plain "Pen_3=12, 0.5" (colour, width below 1000).
    /// - The name of a stored set, which becomes the current name.
    ///
    /// Pens from a file are those of no stored set: the current name becomes empty. A load that fails changes
    /// nothing, and every failure but that of a plot-style table is also told in a message box.
    bool loadByParam(const CString& parameter);
};

extern TQUI_API PrintPenSet g_printPenSet;

} // namespace TqUI

/// Shows the pen-set editor on the set that the table holds or, while it holds none, on the set stored as
/// current. Returns TqUI::kOk, after which the table is that set and saved, or TqUI::kCancelled. A set that
/// the user chose, saved, imported or deleted on the way stays so either way.
TQUI_FUNCTION int showSetPenDialog();
