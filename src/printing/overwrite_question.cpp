/*
 * Decides whether a pen set may be stored under a name, and asks the user when the list taken at
 * construction holds that name in any letter case.
 */
#include "printing/overwrite_question.h"

#include "controls/dialog_texts.h"
#include "printing/pen_set_store.h"
#include "util/substitute.h"

namespace {

constexpr LanguageText kTitle{"ImportPenSetsOverWriteTitle", "Overwrite pen sets"};
constexpr LanguageText kQuestion{"ImportPenSetsOverWritePrompt",
                                 "The pen sets \"%s\" already exists, overwrite it?"};

} // namespace

COverwriteQuestion::COverwriteQuestion() : m_storedNames(allPenSetNames()) {}

bool COverwriteQuestion::allows(const CString& name) {
    if (!fx::containsNoCase(m_storedNames, name))
        return true;
    // Just the two answers for all are reused. After a cancel the next stored name would ask
    // again, so callers need isCancelled to stop.
    if (m_answer != CInquireDlg::kYesToAll && m_answer != CInquireDlg::kNoToAll) {
        CInquireDlg dialog;
        dialog.m_caption = kTitle.lookUp();
        dialog.m_question = substituteArgument(kQuestion.lookUp(), name);
        if (const int answer = dialog.DoModal(); answer > 0)
            m_answer = answer;
    }
    return m_answer == CInquireDlg::kYes || m_answer == CInquireDlg::kYesToAll;
}
