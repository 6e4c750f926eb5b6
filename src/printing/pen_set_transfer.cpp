/*
 * Copies pen sets between the registry and a pen-set file without touching the shared pens. Export
 * builds the file in memory and replaces the target in one step. Import goes name by name, asks
 * first, and passes over what it cannot read.
 */
#include "printing/pen_set_transfer.h"

#include "controls/dialog_texts.h"
#include "printing/overwrite_question.h"
#include "printing/pen_set_file.h"
#include "printing/pen_set_registry.h"
#include "printing/pen_set_store.h"
#include "util/whole_file.h"

namespace {

bool writeSets(const CString& path, const CStringArray& names) {
    const CWaitCursor wait;
    CMemFile contents;
    writePenSetFileHeader(contents);
    for (const CString& name : names) {
        PenTable pens{};
        // A set that has gone meanwhile is written with plain pens.
        readStoredPenSet(name, pens);
        writePenSet(contents, name, pens);
    }
    return replaceFile(path, contents.GetBytes());
}

/// False when one of them could not be read.
bool storeSets(CFile& file, const CStringArray& names) {
    const CWaitCursor wait;
    COverwriteQuestion question;
    bool allRead = true;
    for (const CString& name : names) {
        // Cancelling ends the loop but keeps the sets stored so far. Neither this nor a refused
        // set counts as a read failure.
        if (question.isCancelled())
            break;
        if (!question.allows(name))
            continue;
        PenTable pens = plainPens();
        if (isValidPenSetName(name) && readPenSet(file, name, pens))
            storePenSet(name, pens);
        else
            allRead = false;
    }
    return allRead;
}

} // namespace

void exportPenSets(const CString& path, const CStringArray& names) {
    if (!writeSets(path, names))
        showSaveFailure(path);
}

bool importPenSets(const CString& path, const CStringArray& names) {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return false;
    const bool allRead = storeSets(file, names);
    // Closed before the message, so that other programs are not kept from writing to the file
    // while it is open on screen.
    file.Close();
    if (!allRead)
        AfxMessageBox(kPenFileError);
    return true;
}
