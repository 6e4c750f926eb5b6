#pragma once

#include "controls/inquire_dlg.h"

/// Asks before stored pen sets are replaced, and remembers an answer that holds for all of them.
class COverwriteQuestion {
public:
    /// Knows the sets that are stored now.
    COverwriteQuestion();

    /// Whether a set may be stored under this name. A name that is free needs no question.
    bool allows(const CString& name);
    bool isCancelled() const { return m_answer == CInquireDlg::kCancel; }

private:
    CStringArray m_storedNames;
    int m_answer = CInquireDlg::kNo;
};
