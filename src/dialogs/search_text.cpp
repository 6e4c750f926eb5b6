/*
 * Runs a modal dialog for search criteria and copies them into the caller's strings after OK. On
 * Cancel those strings keep their contents.
 */
#include "resources/drawing_info_ids.h"

#include <tqui/drawing_dialogs.h>

#include <fx/dialog.h>

namespace {

/// Collects the criteria of a file search.
class CSearchText : public CDialog {
    DECLARE_DYNAMIC(CSearchText, CDialog)

    explicit CSearchText(CWnd* parent = nullptr) : CDialog(IDD_SEARCH_TEXT, parent) {}

    CString m_fileName;
    /// No control fills it.
    CString m_searchPlace;
    CString m_content;
    CString m_summary;

protected:
    void DoDataExchange(CDataExchange& exchange) override;
    void OnOK() override;
};

void CSearchText::DoDataExchange(CDataExchange& exchange) {
    DDX_Text(exchange, IDC_SEARCH_TEXT_FILE_NAME, m_fileName);
    DDX_Text(exchange, IDC_SEARCH_TEXT_CONTENT, m_content);
    DDX_Text(exchange, IDC_SEARCH_TEXT_SUMMARY, m_summary);
}

void CSearchText::OnOK() {
    // The test below looks at the members, so the controls must be read into them first. With all
    // three texts empty the dialog simply stays open.
    UpdateData();
    if (!m_fileName.IsEmpty() || !m_content.IsEmpty() || !m_summary.IsEmpty())
        EndDialog(IDOK);
}

// A null target means that the caller does not want this text, so each output of searchDialog is
// optional.
void handBack(const CString& text, CString* target) {
    if (target)
        *target = text;
}

} // namespace

int searchDialog(CString* fileName, CString* content, CString* summary, CString* searchPlace) {
    CSearchText dialog;
    if (dialog.DoModal() != IDOK)
        return TqUI::kCancelled;
    handBack(dialog.m_fileName, fileName);
    handBack(dialog.m_content, content);
    handBack(dialog.m_summary, summary);
    handBack(dialog.m_searchPlace, searchPlace);
    return TqUI::kOk;
}
