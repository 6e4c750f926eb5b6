/*
 * Keeps one indexed sequence of paper sizes, the user's custom ones and then the built-in ones,
 * and stores the custom ones in a text file. The index holds pointers into both lists, so whatever
 * replaces the custom list has to rebuild it before the next lookup. Saving either writes the list
 * as it stands or merges an edit into the current file. The free functions at the end hand out the
 * sizes of one shared store by index.
 */
#include "printing/paper_size_store.h"

#include "printing/paper_size_file.h"
#include "util/file_text.h"
#include "util/files.h"
#include "util/paths.h"
#include "util/whole_file.h"

#include <tqui/library.h>

#include <algorithm>

namespace {

using TqUI::kPaperInch;
using TqUI::kPaperMillimetre;

struct BuiltInPaper {
    const char* name;
    double width;
    double height;
    int unit;
};

// B5 and B4 are not the sizes of ISO 216; they stay as they are.
constexpr BuiltInPaper kBuiltInPapers[] = {
    {"Letter (8.50 x 11.00 Inches)", 8.5, 11, kPaperInch},
    {"Legal (8.50 x 14.00 Inches)", 8.5, 14, kPaperInch},
    {"ANSI A (8.50 x 11.00 Inches)", 8.5, 11, kPaperInch},
    {"ANSI A (11.00 x 8.50 Inches)", 11, 8.5, kPaperInch},
    {"ANSI B (11.00 x 17.00 Inches)", 11, 17, kPaperInch},
    {"ANSI B (17.00 x 11.00 Inches)", 17, 11, kPaperInch},
    {"ANSI C (17.00 x 22.00 Inches)", 17, 22, kPaperInch},
    {"ANSI C (22.00 x 17.00 Inches)", 22, 17, kPaperInch},
    {"ANSI D (22.00 x 34.00 Inches)", 22, 34, kPaperInch},
    {"ANSI D (34.00 x 22.00 Inches)", 34, 22, kPaperInch},
    {"ANSI E (34.00 x 44.00 Inches)", 34, 44, kPaperInch},
    {"ANSI E (44.00 x 34.00 Inches)", 44, 34, kPaperInch},
    {"ISO A4 (210.00 x 297.00 MM)", 210, 297, kPaperMillimetre},
    {"ISO A4 (297.00 x 210.00 MM)", 297, 210, kPaperMillimetre},
    {"ISO A3 (297.00 x 420.00 MM)", 297, 420, kPaperMillimetre},
    {"ISO A3 (420.00 x 297.00 MM)", 420, 297, kPaperMillimetre},
    {"ISO A2 (420.00 x 594.00 MM)", 420, 594, kPaperMillimetre},
    {"ISO A2 (594.00 x 420.00 MM)", 594, 420, kPaperMillimetre},
    {"ISO A1 (594.00 x 841.00 MM)", 594, 841, kPaperMillimetre},
    {"ISO A1 (841.00 x 594.00 MM)", 841, 594, kPaperMillimetre},
    {"ISO A0 (841.00 x 1189.00 MM)", 841, 1189, kPaperMillimetre},
    {"ISO A0 (1189.00 x 841.00 MM)", 1189, 841, kPaperMillimetre},
    {"ISO B5 (182.00 x 237.00 MM)", 182, 237, kPaperMillimetre},
    {"ISO B5 (237.00 x 182.00 MM)", 237, 182, kPaperMillimetre},
    {"ISO B4 (250.00 x 354.00 MM)", 250, 354, kPaperMillimetre},
    {"ISO B4 (354.00 x 250.00 MM)", 354, 250, kPaperMillimetre},
    {"ISO B2 (500.00 x 707.00 MM)", 500, 707, kPaperMillimetre},
    {"ISO B2 (707.00 x 500.00 MM)", 707, 500, kPaperMillimetre},
    {"ISO B1 (707.00 x 1000.00 MM)", 707, 1000, kPaperMillimetre},
    {"ISO B1 (1000.00 x 707.00 MM)", 1000, 707, kPaperMillimetre},
    {"ISO C5 (229.00 x 162.00 MM)", 229, 162, kPaperMillimetre},
    {"700mm (700.00 x 1000.00 MM)", 700, 1000, kPaperMillimetre},
};

CustomPaperList copyOf(const CustomPaperList& papers) {
    CustomPaperList copy;
    for (const CustomPaper& paper : papers)
        copy.addTailOrThrow() = paper;
    return copy;
}

} // namespace

PaperSizeStore::PaperSizeStore() {
    // The index comes last because it points into the two lists that are filled before it.
    fillBuiltIn();
    loadCustomSizes();
    rebuildIndex();
}

// The text belongs to the stored size, so the pointer holds only until the custom sizes are
// replaced. An index out of range gives null here and zero in the other getters.
const char* PaperSizeStore::getNameAt(int index) const {
    const CustomPaper* paper = paperAt(index);
    return paper ? paper->getName().GetString() : nullptr;
}

double PaperSizeStore::getWidthAt(int index) const {
    const CustomPaper* paper = paperAt(index);
    return paper ? paper->getWidth() : 0.0;
}

double PaperSizeStore::getHeightAt(int index) const {
    const CustomPaper* paper = paperAt(index);
    return paper ? paper->getHeight() : 0.0;
}

int PaperSizeStore::getUnitAt(int index) const {
    const CustomPaper* paper = paperAt(index);
    return paper ? paper->getUnit() : 0;
}

void PaperSizeStore::getCustomSizes(CustomPaperList& papers) const {
    papers = copyOf(m_customSizes);
}

void PaperSizeStore::setCustomSizes(const CustomPaperList& papers) {
    // The old sizes go with this assignment, and the index would still point to them if it were
    // not rebuilt. Nothing is written to the file.
    m_customSizes = copyOf(papers);
    rebuildIndex();
}

bool PaperSizeStore::saveCustomSizes() const {
    // Writes the whole file from the list, so comments and sizes added by others do not survive as
    // they do in saveEditedSizes. If the directory cannot be created, the file is not touched.
    const CString path = customSizesPath();
    return createDirectoryChain(getFileDriveDir(path)) &&
           replaceFile(path, bytesOf(formatPaperSizes(m_customSizes).View()));
}

bool PaperSizeStore::saveEditedSizes(const CustomPaperList& edited) {
    if (std::ranges::equal(edited, m_customSizes))
        return true;
    const CString path = customSizesPath();
    // The file is read again to pick up what has changed since it was loaded. One that cannot be
    // read counts as empty.
    const CStringArray lines = readTextLines(path).value_or(CStringArray());
    const CStringArray merged = mergePaperSizes(lines, m_customSizes, edited);
    if (merged != lines) {
        CString text;
        for (const CString& line : merged)
            text += line + "\r\n";
        // On failure the list and the index stay as they were, so the same edit can be tried
        // again.
        if (!createDirectoryChain(getFileDriveDir(path)) || !replaceFile(path, bytesOf(text.View())))
            return false;
    }
    // Taken from the merged lines rather than from edited, so that sizes added by others appear
    // too and lengths have the two decimals that the file holds.
    m_customSizes = parsePaperSizes(merged);
    rebuildIndex();
    return true;
}

CString PaperSizeStore::customSizesPath() {
    return CString(getAppDataPath()) + "\\KORVANE\\Common\\expagesizes.ini";
}

void PaperSizeStore::fillBuiltIn() {
    for (const auto& [name, width, height, unit] : kBuiltInPapers)
        addBuiltIn(name, width, height, unit);
}

void PaperSizeStore::addBuiltIn(const char* name, double width, double height, int unit) {
    m_builtInSizes.addTail({name, width, height, unit});
}

bool PaperSizeStore::loadCustomSizes() {
    const auto lines = readTextLines(customSizesPath());
    // Without a readable file the list becomes empty. The index is left to the caller to rebuild.
    m_customSizes = lines ? parsePaperSizes(*lines) : CustomPaperList();
    return lines.has_value();
}

void PaperSizeStore::rebuildIndex() {
    m_index.removeAll();
    // Custom sizes come first: with three of them, index 3 is the first built-in size.
    for (const CustomPaperList* papers : {&m_customSizes, &m_builtInSizes})
        for (const CustomPaper& paper : *papers)
            m_index.appendPointer(&paper);
}

const CustomPaper* PaperSizeStore::paperAt(int index) const {
    return index >= 0 && index < getCount() ? *m_index.elementAt(index) : nullptr;
}

// Valid indexes run from 0 to one below this count, and those of the built-in sizes shift when the
// number of custom sizes changes.
int getResetPageCount() {
    return g_paperSizeStore.getCount();
}

// The text lasts no longer than getNameAt allows, so a caller that keeps it needs a copy.
const char* getResetPageName(int index) {
    return g_paperSizeStore.getNameAt(index);
}

double getResetPageWidth(int index) {
    return g_paperSizeStore.getWidthAt(index);
}

double getResetPageHeight(int index) {
    return g_paperSizeStore.getHeightAt(index);
}

int getResetPageUnit(int index) {
    return g_paperSizeStore.getUnitAt(index);
}
